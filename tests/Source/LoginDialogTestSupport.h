// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the login tests of the kinds with a test server or a stand-in client: StartedLoginTest,
// after the kind's fixture made its database on the run's test server (a stand-in names none).
#pragma once

#include "Source/StartedLoginTest.h"
#include "TestServerEnv.h"

#include <string>

class LoginDialogTest : public StartedLoginTest
{
protected:
    explicit LoginDialogTest(const std::string& server) : env(server), m_bServer(!server.empty()) {}

    void CheckServer() override { ASSERT_TRUE(!m_bServer || env.IsValid()) << env.Error(); }

    tarvik::test::TestServerEnv env;
    bool m_bServer; // false for a kind tested against a stand-in client, which names no server
};
