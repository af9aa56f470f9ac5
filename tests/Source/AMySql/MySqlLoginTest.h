// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the MySQL login tests: the started program of the login tests with a database of
// the test's own on the run's MariaDB test server (user and password from the server's env file),
// no saved MySQL profiles and no MySQLLibraryPath setting.
#pragma once

#include "Source/LoginDialogTestSupport.h"

#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "Registry/ARegistry.h"

#include <unistd.h>

#include <memory>
#include <string>

class MySqlLoginTest : public LoginDialogTest
{
protected:
    MySqlLoginTest() : LoginDialogTest("mariadb") {}

    void PrepareServer() override
    {
        admin = std::make_unique<AMySqlConnection>(nullptr);
        CString host = Host(), user = User(), password = Password(), port = Port();
        ASSERT_EQ(admin->connect(&host, &user, &password, &port), 0) << admin->GetError();
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        database.Format("t%d_%s", static_cast<int>(getpid()), info->name());
        database = database.Left(60);
        admin->DropDatabase(database);
        ASSERT_EQ(admin->CreateDatabase(database), 1) << admin->GetError();
    }
    void SetUp() override
    {
        LoginDialogTest::SetUp();
        if (!HasFatalFailure())
            Store().ClearMySqlProfiles();
    }
    void CleanUpServer() override
    {
        if (admin && admin->isConnected())
            admin->DropDatabase(database);
        admin.reset();
    }

    CString Host() const { return env.Get("TARVIK_MARIADB_HOST").c_str(); }
    CString Port() const { return env.Get("TARVIK_MARIADB_PORT").c_str(); }
    CString User() const { return env.Get("TARVIK_MARIADB_USER").c_str(); }
    CString Password() const { return env.Get("TARVIK_MARIADB_PASSWORD").c_str(); }

    // The MySQLLibraryPath setting; empty when not set.
    static CString LibrarySetting()
    {
        CString value;
        ARegistry registry;
        registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ);
        registry.ReadString("MySQLLibraryPath", value);
        return value;
    }
    // The session's current database.
    static std::string CurrentDatabase(AConnection* pConnection)
    {
        CString text("SELECT DATABASE()");
        AMySqlCursor cursor(pConnection, &text, FALSE);
        CString value(' ', 4096);
        cursor.describeSelect(pConnection, &value);
        std::string result;
        if (cursor.execute(0) == 0 && cursor.fetch() == 0)
            result = value.Trim().GetString();
        cursor.close();
        return result;
    }

    std::unique_ptr<AMySqlConnection> admin;
    CString database;
};
