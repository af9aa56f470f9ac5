// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Velocis tests: a SQLite database file of the test's own, reached through the
// stand-in Velocis client (testing/velocis) as the ODBC data source VELOCISDB and as the default
// source (an empty name); the stand-in's fetch answers; recorded message boxes. unixODBC reads its
// ini files once per process, so each test case runs in a process of its own (as ctest runs them).
#pragma once

#include "AConnectionServicesRecorder.h"
#include "OdbcTestSources.h"

#include "Kernel/AVelocisConnection.h"
#include "Kernel/AVelocisCursor.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

class AVelocisTest : public testing::Test
{
protected:
    AVelocisTest() : sources(tarvik::test::SettingsFolder() + "/odbc") {}

    void SetUp() override
    {
        file = tarvik::test::MakeTempFolder("velocis") + "/demo.db";
        sources.AddSQLite("VELOCISDB", file);
        sources.AddSQLite("DEFAULT", file);
        standIn = dlopen(TARVIK_VELOCIS_STANDIN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(standIn, nullptr) << dlerror();
        answerFetch = reinterpret_cast<void (*)(int, int)>(dlsym(standIn, "velocisstandin_answer_fetch"));
        ASSERT_NE(answerFetch, nullptr);
        Sql("CREATE TABLE t (id INTEGER, name VARCHAR(20), price DOUBLE, note VARCHAR(10));"
            "INSERT INTO t VALUES (1, 'one', 1.5, 'a');"
            "INSERT INTO t VALUES (2, 'two', -2.25, NULL);");
    }
    void TearDown() override
    {
        if (answerFetch)
            answerFetch(0, 0);
        if (standIn)
            dlclose(standIn);
    }

    // Runs SQLite statements on the test's database directly.
    void Sql(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        const std::string text = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << text;
    }

    static std::unique_ptr<AVelocisConnection> Loaded()
    {
        return std::make_unique<AVelocisConnection>(TARVIK_VELOCIS_STANDIN);
    }
    // A connection to VELOCISDB; the recorded boxes start empty after it.
    std::unique_ptr<AVelocisConnection> Connected()
    {
        auto connection = Loaded();
        CString user("ann"), password("pw"), database("VELOCISDB");
        EXPECT_EQ(connection->connect(&user, &password, &database), 0) << Boxes();
        services.Clear();
        return connection;
    }

    std::string Boxes() const
    {
        std::string text;
        for (const AConnectionServicesRecorder::Message& box : services.Messages())
            text += std::string("[") + box.title.GetString() + "] " + box.text.GetString() + "\n";
        return text;
    }

    std::string file;
    tarvik::test::OdbcTestSources sources;
    AConnectionServicesRecorder services;
    void* standIn = nullptr;
    void (*answerFetch)(int, int) = nullptr;
};
