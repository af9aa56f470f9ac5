// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Db2Gate tests: a PostgreSQL database of the test's own reached as the ODBC data
// source TARVIKDB2 through the stand-in CLI library, which the DB2 path setting names; a
// connection through the class under test; recorded message boxes. unixODBC reads its ini files
// once per process, so each test case runs in a process of its own (as ctest runs them).
#pragma once

#include "AConnectionServicesRecorder.h"
#include "OdbcTestSources.h"
#include "PostgreSQLTestDatabase.h"

#include "ADB2Connection.h"
#include "ADB2Cursor.h"

#include "support/TestSupport.h"

#include "core/Registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ADB2Test : public testing::Test
{
protected:
    ADB2Test() : sources(tarvik::test::SettingsFolder() + "/odbc") {}

    void SetUp() override
    {
        ASSERT_TRUE(db.IsValid()) << db.Error();
        sources.AddPostgreSQL("TARVIKDB2", db.Host(), db.Port(), db.Name(), false, m_nRowsAtATime);
        SetDb2Path(TARVIK_DB2CLI_HOME);
        connection = std::make_unique<ADB2Connection>();
        ASSERT_EQ(Connect(*connection), 0) << connection->GetError().GetString() << Boxes();
        services.Clear();
    }

    // The recorded boxes as text, for failure messages.
    std::string Boxes() const
    {
        std::string text;
        for (const AConnectionServicesRecorder::Message& box : services.Messages())
            text += std::string("\n[") + box.title.GetString() + "] " + box.text.GetString();
        return text;
    }

    static void SetDb2Path(const char* folder)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\IBM\\DB2", 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, "DB2 Path Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder),
                      static_cast<DWORD>(strlen(folder) + 1));
        RegCloseKey(key);
    }

    int Connect(ADB2Connection& target, const char* database = "TARVIKDB2")
    {
        CString host("localhost"), name(database), user(db.User().c_str()), password("secret");
        return target.connect(&host, &name, &user, &password);
    }

    // Runs a statement that returns no rows through the class under test; 0 on success.
    int Exec(const char* sql, ADB2Connection* target = nullptr)
    {
        CString text(sql);
        ADB2Cursor cursor(target ? target : connection.get(), &text, 0);
        return cursor.execute(0);
    }

    // All rows of a query as "a|b|c" lines, through the class under test.
    std::vector<std::string> Rows(const char* sql, ADB2Connection* target = nullptr)
    {
        CString text(sql);
        ADB2Cursor cursor(target ? target : connection.get(), &text, 0);
        const int count = cursor.countFields(target ? target : connection.get());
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

    tarvik::test::PostgreSQLTestDatabase db;
    tarvik::test::OdbcTestSources sources;
    AConnectionServicesRecorder services;
    // Set by a fixture's constructor: the driver reads results this many rows at a time (0: all
    // at the execute), so that a later row's error comes at the fetch that reaches it.
    int m_nRowsAtATime = 0;
    std::unique_ptr<ADB2Connection> connection;
};
