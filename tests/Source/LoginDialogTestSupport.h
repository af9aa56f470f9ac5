// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the login tests of the kinds with a real test server: StartedLoginTest, after the
// kind's fixture made its database on the run's test server.
#pragma once

#include "Source/StartedLoginTest.h"
#include "TestServerEnv.h"

#include <string>

class LoginDialogTest : public StartedLoginTest
{
protected:
    explicit LoginDialogTest(const std::string& server) : env(server) {}

    void CheckServer() override { ASSERT_TRUE(env.IsValid()) << env.Error(); }

    tarvik::test::TestServerEnv env;
};
