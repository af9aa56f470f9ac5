// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Oracle tests: the stand-in OCI library the connections load (its script, its
// SQLite dictionary and its record), and the message boxes, output and trace lines recorded.
#pragma once

#include "AConnectionServicesRecorder.h"
#include "OciStandInLink.h"
#include "Source/ProgramResourcesTest.h"

#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// With the program's resources: the connection shows its hints in the program's own dialogs.
class AOracleTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(standIn.IsLoaded()) << OciStandInLink::LibraryPath();
    }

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
    std::unique_ptr<AOracleConnection> Loaded()
    {
        CString path = OciStandInLink::LibraryPath();
        return std::make_unique<AOracleConnection>(1, &path);
    }

    // A connection on the stand-in, connected as scott to the default database; the record and
    // the recorded lines start empty after it.
    std::unique_ptr<AOracleConnection> Connected(LPCTSTR user = "scott")
    {
        auto connection = Loaded();
        CString login(user), password("tiger"), server;
        EXPECT_EQ(connection->connect(&login, &password, &server, nullptr), 0) << connection->GetError();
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

    // Runs a statement without result on the connection; the execute result.
    static int Run(AOracleConnection* connection, LPCTSTR statement)
    {
        CString text(statement);
        AOracleCursor cursor(connection, &text, FALSE);
        const int result = cursor.execute(0);
        cursor.close();
        return result;
    }

    AConnectionServicesRecorder services;
    OciStandInLink standIn;
};
