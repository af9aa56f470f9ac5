// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the result view and export tests on the run's embedded Firebird: a database file
// of the test's own holding the table item (id, amount, d, name) with 250 rows, and the
// connection that made it. A fixture creates it in its SetUp and removes it in its TearDown.
#pragma once

#include "Kernel/AInterbaseConnection.h"
#include "Kernel/AInterbaseCursor.h"
#include "TestServerEnv.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class InterbaseItemDatabase
{
public:
    // Makes <folder>/<prefix><pid>_<test name>.fdb with the filled item table and leaves the
    // connection to it open with the rows committed; a failure fails the calling test.
    void Create(const char* pszPrefix)
    {
        ASSERT_TRUE(env.IsValid()) << env.Error();
        setenv("FIREBIRD_LOCK", env.Get("FIREBIRD_LOCK").c_str(), 1);
        setenv("FIREBIRD_TMP", env.Get("FIREBIRD_TMP").c_str(), 1);
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        path = env.Get("TARVIK_FB_FOLDER") + "/" + pszPrefix + std::to_string(getpid()) + "_" + info->name() +
               ".fdb";
        std::remove(path.c_str());
        const std::string command = "printf \"CREATE DATABASE '%s' USER 'SYSDBA';\\n\" '" + path + "' | " +
                                    env.Get("TARVIK_FB_ISQL") + " -q >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        CString user("SYSDBA"), password, database(path.c_str()), role;
        ASSERT_EQ(connection.connect(&user, &password, &database, &role, 1), 1);
        Exec("CREATE TABLE item (id integer, amount numeric(10,2), d date, name varchar(20))");
        Exec("EXECUTE BLOCK AS DECLARE i integer = 1; BEGIN WHILE (i <= 250) DO BEGIN "
             "INSERT INTO item VALUES (:i, :i * 1.5, DATE '2026-01-01' + :i, 'n' || :i); i = i + 1; END END");
        connection.CommitTransaction();
    }
    // Closes the connection and deletes the file.
    void Remove()
    {
        connection.disconnect();
        std::remove(path.c_str());
    }
    void Exec(const char* sql)
    {
        CString text(sql);
        AInterbaseCursor cursor(&connection, &text, FALSE);
        EXPECT_EQ(cursor.execute(0), 0) << sql << ": " << connection.GetErrorText().GetString();
    }

    tarvik::test::TestServerEnv env{"firebird"};
    AInterbaseConnection connection;
    std::string path;
};
