// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Oracle helper tests: the Oracle login fixture with a connection of scott/tiger
// opened on the stand-in OCI, an AOracleUtil to call and a checked statement runner for the
// stand-in's tables. Used by the AOracleUtil tests and the stored-unit save worker's tests.
#pragma once

#include "OracleLoginTest.h"

#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"

#include <memory>

class OracleConnectedTest : public OracleLoginTest
{
protected:
    // server: the server name the connection logs on to; empty logs on to the default one.
    explicit OracleConnectedTest(const char* server = "ORCL") : serverName(server) {}

    // Connects; a derived SetUp checks HasFatalFailure() after calling this.
    void SetUp() override
    {
        OracleLoginTest::SetUp();
        if (HasFatalFailure())
            return;
        CString path = OciStandInLink::LibraryPath();
        connection = std::make_unique<AOracleConnection>(1, &path);
        CString user("scott"), password("tiger"), server(serverName);
        ASSERT_EQ(connection->connect(&user, &password, &server, nullptr), 0) << connection->GetError();
    }
    void TearDown() override
    {
        connection.reset();
        OracleLoginTest::TearDown();
    }
    // Runs a statement on the stand-in's own tables; a failure fails the test with the statement.
    void Sql(const char* sql)
    {
        CString error;
        ASSERT_TRUE(standIn.Sql(sql, &error)) << error << "\n" << sql;
    }

    std::unique_ptr<AOracleConnection> connection;
    AOracleUtil util;

private:
    const char* serverName;
};
