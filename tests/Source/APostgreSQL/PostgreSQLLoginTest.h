// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the PostgreSQL login tests: the started program of the login tests with a database
// of the test's own on the run's PostgreSQL test server (trust login: any password is taken, an
// unknown role is refused) and no saved PostgreSQL profiles.
#pragma once

#include "PostgreSQLTestDatabase.h"
#include "Source/LoginDialogTestSupport.h"

#include <memory>

class PostgreSQLLoginTest : public LoginDialogTest
{
protected:
    PostgreSQLLoginTest() : LoginDialogTest("postgresql") {}

    void PrepareServer() override
    {
        db = std::make_unique<tarvik::test::PostgreSQLTestDatabase>();
        ASSERT_TRUE(db->IsValid()) << db->Error();
    }
    void SetUp() override
    {
        LoginDialogTest::SetUp();
        if (!HasFatalFailure())
            Store().ClearPostgreSQLProfiles();
    }
    void CleanUpServer() override { db.reset(); }

    CString Host() const { return db->Host().c_str(); }
    CString Port() const { return db->Port().c_str(); }
    CString User() const { return db->User().c_str(); }
    CString Database() const { return db->Name().c_str(); }

    std::unique_ptr<tarvik::test::PostgreSQLTestDatabase> db;
};
