// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the PostgreSQL tests: a database of the test's own on the run's test server, a
// connection to it through the class under test, recorded message boxes, and the statements the
// server logged since the last look.
#pragma once

#include "AConnectionServicesRecorder.h"
#include "PostgreSQLTestDatabase.h"

#include "Kernel/APostgreSQLConnection.h"
#include "Kernel/APostgreSQLCursor.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

class APostgreSQLTest : public testing::Test
{
protected:
    explicit APostgreSQLTest(const std::string& encoding = "UTF8") : db(encoding) {}

    void SetUp() override
    {
        ASSERT_TRUE(db.IsValid()) << db.Error();
        connection = std::make_unique<APostgreSQLConnection>();
        ASSERT_EQ(Connect(*connection), 0) << connection->GetError();
        services.Clear();
        Sent();
    }

    int Connect(APostgreSQLConnection& target)
    {
        CString user(db.User().c_str()), password, host(db.Host().c_str()), port(db.Port().c_str()),
            database(db.Name().c_str());
        return target.connect(&user, &password, &host, &port, &database);
    }

    // The statements the server logged for the test's database since the last call.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> since = db.LoggedStatementsSince(m_seen);
        m_seen += since.size();
        return since;
    }

    AConnectionServicesRecorder services;
    tarvik::test::PostgreSQLTestDatabase db;
    std::unique_ptr<APostgreSQLConnection> connection;

private:
    size_t m_seen = 0;
};
