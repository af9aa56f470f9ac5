// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the NorqGate tests: a PostgreSQL database of the test's own reached as the ODBC data
// source "dsn://<host>:<port>", a connection through the class under test, recorded boxes, and
// helpers that run statements through the class under test. unixODBC reads its ini files once
// per process, so each test case runs in a process of its own (as ctest runs them).
#pragma once

#include "AConnectionServicesRecorder.h"
#include "OdbcTestSources.h"
#include "PostgreSQLTestDatabase.h"

#include "ANORQConnection.h"
#include "ANORQCursor.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Runs statements and queries through ANORQCursor on any connection.
struct ANORQRunner
{
    // 0 on success.
    static int Exec(ANORQConnection* connection, const std::string& sql)
    {
        CString text(sql.c_str());
        ANORQCursor cursor(connection, &text, 0);
        return cursor.execute(0);
    }

    // All rows as "a|b|c" lines.
    static std::vector<std::string> Rows(ANORQConnection* connection, const std::string& sql)
    {
        CString text(sql.c_str());
        ANORQCursor cursor(connection, &text, 0);
        const int count = cursor.countFields(connection);
        std::vector<CString> buffers(count, CString(' ', 4096));
        for (CString& buffer : buffers)
            cursor.describeSelect(nullptr, &buffer);
        std::vector<std::string> rows;
        while (cursor.fetch() == 0)
        {
            std::string row;
            for (int i = 0; i < count; ++i)
                row += (i ? "|" : "") + std::string(buffers[i].GetString());
            rows.push_back(row);
        }
        return rows;
    }
};

class ANORQTest : public testing::Test
{
protected:
    ANORQTest() : sources(tarvik::test::SettingsFolder() + "/odbc") {}

    void SetUp() override
    {
        ASSERT_TRUE(db.IsValid()) << db.Error();
        sources.AddPostgreSQL("dsn://" + db.Host() + ":" + db.Port(), db.Host(), db.Port(), db.Name(), false,
                              m_nRowsAtATime);
        connection = std::make_unique<ANORQConnection>();
        ASSERT_EQ(Connect(*connection), 0) << Boxes();
        services.Clear();
    }

    int Connect(ANORQConnection& target, const std::string& port = "")
    {
        CString user(db.User().c_str()), password("secret"), server(db.Host().c_str()),
            portText((port.empty() ? db.Port() : port).c_str());
        return target.connect(&user, &password, &server, &portText);
    }

    std::string Boxes() const
    {
        std::string text;
        for (const AConnectionServicesRecorder::Message& box : services.Messages())
            text += std::string("\n[") + box.title.GetString() + "] " + box.text.GetString();
        return text;
    }

    int Exec(const std::string& sql) { return ANORQRunner::Exec(connection.get(), sql); }
    std::vector<std::string> Rows(const std::string& sql) { return ANORQRunner::Rows(connection.get(), sql); }

    tarvik::test::PostgreSQLTestDatabase db;
    tarvik::test::OdbcTestSources sources;
    AConnectionServicesRecorder services;
    // Set by a fixture's constructor: the driver reads results this many rows at a time (0: all
    // at the execute), so that a later row's error comes at the fetch that reaches it.
    int m_nRowsAtATime = 0;
    std::unique_ptr<ANORQConnection> connection;
};
