// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the InterBase login tests: the started program of the login tests on the shipped
// preference.xml, whose demo profile names a database file of the test's own made with isql in
// the run's Firebird folder (the engine runs embedded), with the fixture's script run on it.
#pragma once

#include "Source/LoginDialogTestSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class InterbaseLoginTest : public LoginDialogTest
{
protected:
    InterbaseLoginTest() : LoginDialogTest("firebird") {}

    void PrepareServer() override
    {
        setenv("FIREBIRD_LOCK", env.Get("FIREBIRD_LOCK").c_str(), 1);
        setenv("FIREBIRD_TMP", env.Get("FIREBIRD_TMP").c_str(), 1);
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        path = env.Get("TARVIK_FB_FOLDER") + "/" + std::to_string(getpid()) + "_" + info->test_suite_name() +
               "_" + info->name() + ".fdb";
        std::remove(path.c_str());
        // The database, then the fixture's script when the tests have one.
        const std::string script = FixtureScript().empty() ? "" : " cat '" + FixtureScript() + "';";
        const std::string command = "{ printf \"CREATE DATABASE '%s' USER 'SYSDBA';\\n\" '" + path + "';" +
                                    script + " } | " + env.Get("TARVIK_FB_ISQL") +
                                    " -q -bail >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    void CleanUpServer() override
    {
        if (!path.empty())
            std::remove(path.c_str());
    }
    // A script of statements run on the new database (its path), or none.
    virtual std::string FixtureScript() { return std::string(); }
    // The demo profile names the test's database.
    std::vector<std::pair<std::string, std::string>> Preferences() override { return {{"Database", path}}; }

    std::string path;
};
