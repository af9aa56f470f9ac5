// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Ingres tests: the stand-in OpenAPI library the connections load (its script,
// its SQLite data and its record of calls), and the message boxes recorded.
#pragma once

#include "AConnectionServicesRecorder.h"
#include "IiapiStandInLink.h"

#include "Kernel/AIngresConnection.h"
#include "Kernel/AIngresCursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class AIngresTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(standIn.IsLoaded()) << IiapiStandInLink::LibraryPath(); }

    void Script(LPCTSTR text)
    {
        CString error;
        ASSERT_TRUE(standIn.LoadScript(text, &error)) << error;
    }
    void Sql(LPCTSTR sql)
    {
        CString error;
        ASSERT_TRUE(standIn.Sql(sql, &error)) << error << "\n" << sql;
    }

    // A connection on the stand-in (not connected yet).
    static std::unique_ptr<AIngresConnection> Loaded()
    {
        return std::make_unique<AIngresConnection>(IiapiStandInLink::LibraryPath());
    }
    // A connection on the stand-in, connected as ANN to DEMODB; the record and the recorded boxes
    // start empty after it.
    std::unique_ptr<AIngresConnection> Connected()
    {
        auto connection = Loaded();
        CString target("DEMODB"), user("ANN"), password("pw");
        EXPECT_EQ(connection->connect(&target, &user, &password), 0);
        standIn.ClearRecord();
        services.Clear();
        return connection;
    }

    std::vector<CString> Boxes() const
    {
        std::vector<CString> texts;
        for (const auto& message : services.Messages())
            texts.push_back(message.text);
        return texts;
    }
    // The names of the calls recorded since the last clear.
    std::vector<CString> CallNames() const
    {
        std::vector<CString> names;
        for (const CString& line : standIn.Record())
        {
            const int blank = line.Find(' ');
            names.push_back(blank < 0 ? line : line.Left(blank));
        }
        return names;
    }

    // Runs a statement without result on the connection and closes it; the execute result.
    static int Run(AIngresConnection* connection, LPCTSTR statement)
    {
        CString text(statement);
        AIngresCursor cursor(connection, &text, 1);
        const int result = cursor.execute(0);
        cursor.close();
        return result;
    }

    AConnectionServicesRecorder services;
    IiapiStandInLink standIn;
};
