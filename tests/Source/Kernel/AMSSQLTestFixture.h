// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the SQL Server tests: the stand-in DB-Library the connections load, its script and
// record, and the message boxes and output lines recorded.
#pragma once

#include "AConnectionServicesRecorder.h"
#include "DbLibStandInLink.h"

#include "Kernel/AMSSQLConnection.h"
#include "Kernel/AMSSQLCursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class AMSSQLTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(standIn.IsLoaded()) << DbLibStandInLink::LibraryPath(); }

    void Script(LPCTSTR text)
    {
        CString error;
        ASSERT_TRUE(standIn.LoadScript(text, &error)) << error;
    }

    // A connection on the stand-in, connected as sa to MS1; record and boxes start empty.
    std::unique_ptr<AMSSQLConnection> Connected()
    {
        auto connection = std::make_unique<AMSSQLConnection>(DbLibStandInLink::LibraryPath());
        CString server("MS1"), user("sa"), password("secret");
        EXPECT_EQ(connection->connect(&server, &user, &password, 0), 0);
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

    AConnectionServicesRecorder services;
    DbLibStandInLink standIn;
};
