// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the SAND connection, cursor and helper tests: the simulated server with its
// nucleus.ini, the connection layer's boxes recorded, and a login as "me" to database "db" over
// the connection "SIM".
#pragma once

#include "ASandSimulatedServer.h"
#include "AConnectionServicesRecorder.h"
#include "Kernel/AAnalyticConnection.h"

#include <memory>

class ASandTestFixture : public testing::Test
{
protected:
    void SetUp() override { sim.Start(); }
    void TearDown() override
    {
        connection.reset();
        sim.Stop();
    }

    // A connection of the class logged in to the simulated server.
    template <typename T = AAnalyticConnection> std::unique_ptr<T> Login(const char* pszDatabase = "db")
    {
        auto pConnection = std::make_unique<T>();
        CString user("me"), password("pw"), database(pszDatabase), name("SIM"), port;
        EXPECT_EQ(pConnection->connect(&user, &password, &database, &name, &port), 0)
            << (recorder.Messages().empty() ? "" : recorder.Messages()[0].text.GetString());
        return pConnection;
    }
    std::vector<CString> Boxes() const
    {
        std::vector<CString> texts;
        for (const auto& message : recorder.Messages())
            texts.push_back(message.text);
        return texts;
    }

    AConnectionServicesRecorder recorder;
    ASandSimulatedServer sim;
    std::unique_ptr<AAnalyticConnection> connection;
};
