// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the InterBase tests: a database file of the test's own, made with isql in the run's
// Firebird folder (the engine runs embedded), a connection to it through the class under test,
// and recorded message boxes.
#pragma once

#include "AConnectionServicesRecorder.h"
#include "TestServerEnv.h"

#include "Kernel/AInterbaseConnection.h"
#include "Kernel/AInterbaseCursor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

class AInterbaseTest : public testing::Test
{
protected:
    AInterbaseTest() : env("firebird") {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CreateDatabase());
        connection = std::make_unique<AInterbaseConnection>();
        ASSERT_EQ(Connect(*connection), 1) << connection->GetErrorText().GetString();
        services.Clear();
    }

    // The test's own database file, made with isql.
    void CreateDatabase()
    {
        ASSERT_TRUE(env.IsValid()) << env.Error();
        // The embedded engine finds its lock and temporary folders through these.
        setenv("FIREBIRD_LOCK", env.Get("FIREBIRD_LOCK").c_str(), 1);
        setenv("FIREBIRD_TMP", env.Get("FIREBIRD_TMP").c_str(), 1);
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        path = env.Get("TARVIK_FB_FOLDER") + "/" + std::to_string(getpid()) + "_" + info->test_suite_name() +
               "_" + info->name() + ".fdb";
        std::remove(path.c_str());
        const std::string command = "printf \"CREATE DATABASE '%s' USER 'SYSDBA';\\n\" '" + path + "' | " +
                                    env.Get("TARVIK_FB_ISQL") + " -q >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    void TearDown() override
    {
        connection.reset();
        std::remove(path.c_str());
    }

    // The role form unless the test asks for the three-text form.
    int Connect(AInterbaseConnection& target, bool bRoleForm = true)
    {
        CString user("SYSDBA"), password, database(path.c_str()), role;
        return bRoleForm ? target.connect(&user, &password, &database, &role, 1)
                         : target.connect(&user, &password, &database, 1);
    }

    // Runs a statement without rows; fails the test when it is refused.
    void Exec(AInterbaseConnection& target, const std::string& sql)
    {
        CString text(sql.c_str());
        AInterbaseCursor cursor(&target, &text, FALSE);
        EXPECT_EQ(cursor.execute(0), 0) << sql << ": " << target.GetErrorText().GetString();
    }
    void Exec(const std::string& sql) { Exec(*connection, sql); }

    // The first column of the first row, trimmed at the right; "" when none.
    std::string Query(AInterbaseConnection& target, const std::string& sql)
    {
        CString text(sql.c_str());
        AInterbaseCursor cursor(&target, &text, FALSE);
        CString value(' ', 4096);
        cursor.describeSelect(&target, &value);
        std::string result;
        if (cursor.execute(0) == 0 && cursor.fetch() == 0)
            result = value.TrimRight().GetString();
        return result;
    }

    tarvik::test::TestServerEnv env;
    AConnectionServicesRecorder services;
    std::string path;
    std::unique_ptr<AInterbaseConnection> connection;
};
