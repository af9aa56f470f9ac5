// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the MySQL tests: a database of the test's own on the run's MariaDB test server, a
// connection to it through the class under test, and recorded message boxes and output lines.
#pragma once

#include "AConnectionServicesRecorder.h"
#include "TestServerEnv.h"

#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

class AMySqlTest : public testing::Test
{
protected:
    AMySqlTest() : env("mariadb") {}

    void SetUp() override
    {
        ASSERT_TRUE(env.IsValid()) << env.Error();
        connection = std::make_unique<AMySqlConnection>(nullptr);
        ASSERT_EQ(Connect(*connection), 0) << connection->GetError();
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        database.Format("t%d_%s", static_cast<int>(getpid()), info->name());
        database = database.Left(60);
        Exec(("DROP DATABASE IF EXISTS " + database).GetString());
        ASSERT_EQ(connection->CreateDatabase(database), 1) << connection->GetError();
        connection->UseDatabase(database);
        services.Clear();
    }

    void TearDown() override
    {
        if (connection && connection->isConnected())
            connection->DropDatabase(database);
    }

    int Connect(AMySqlConnection& target, const std::string& password = "")
    {
        CString host(env.Get("TARVIK_MARIADB_HOST").c_str()), user(env.Get("TARVIK_MARIADB_USER").c_str()),
            pass((password.empty() ? env.Get("TARVIK_MARIADB_PASSWORD") : password).c_str()),
            port(env.Get("TARVIK_MARIADB_PORT").c_str());
        return target.connect(&host, &user, &pass, &port);
    }

    // Runs statements that return no rows; fails the test when one is refused.
    void Exec(const std::string& sql)
    {
        CString text(sql.c_str());
        AMySqlCursor cursor(connection.get(), &text, FALSE);
        EXPECT_EQ(cursor.execute(0), 0) << sql << ": " << connection->GetError().GetString();
        cursor.close();
    }

    // The first column of the first row, "" when none.
    std::string Query(const std::string& sql)
    {
        CString text(sql.c_str());
        AMySqlCursor cursor(connection.get(), &text, FALSE);
        CString value(' ', 4096);
        cursor.describeSelect(connection.get(), &value);
        std::string result;
        if (cursor.execute(0) == 0 && cursor.fetch() == 0)
            result = value.GetString();
        cursor.close();
        return result;
    }

    tarvik::test::TestServerEnv env;
    AConnectionServicesRecorder services;
    std::unique_ptr<AMySqlConnection> connection;
    CString database;
};
