// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the SybaseGate tests: the stand-in DB-Library the connections load, its script and
// record, and the message boxes the driver showed.
#pragma once

#include "AConnectionServicesRecorder.h"
#include "DbLibStandInLink.h"

#include "ASybaseConnection.h"
#include "ASybaseCursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class ASybaseTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(standIn.IsLoaded()) << DbLibStandInLink::LibraryPath(); }

    void Script(LPCTSTR text)
    {
        CString error;
        ASSERT_TRUE(standIn.LoadScript(text, &error)) << error;
    }

    // A connection on the stand-in, connected as sa to SYB1 (the script must let it in).
    std::unique_ptr<ASybaseConnection> Connected()
    {
        CString path = DbLibStandInLink::LibraryPath();
        auto connection = std::make_unique<ASybaseConnection>(&path);
        CString user("sa"), password("secret"), server("SYB1"), port("5000");
        EXPECT_EQ(connection->connect(&user, &password, &server, &port), 0);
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
