// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the Sand library's session and API tests: a simulated server, a nucleus.ini
// that names it as CONNECTION TEST, and a library started afresh for every test case.
#pragma once

#include "NucleusSimServer.h"
#include "Sand/EngApiLayer.h"
#include "Sand/SandApi.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

class SandApiFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        folder = tarvik::test::MakeTempFolder("support");
        writeIni("");
        setenv("NUCLEUS", ("SUPPORT:" + folder).c_str(), 1);
        sand::ResetLibrary();
    }

    void TearDown() override
    {
        if (context.Receipt >= 100)
            DLL_EngApiLogout(&context);
        server.stop();
        sand::ResetLibrary();
        unsetenv("NUCLEUS");
    }

    // nucleus.ini with the CONNECTION TEST section (host and port of the server) and more lines.
    void writeIni(const std::string& more, const std::string& connection = "")
    {
        const std::string ini =
            "[CONNECTION TEST]\nHOST = 127.0.0.1\nPORT = " + std::to_string(server.port()) + "\n" +
            connection + more;
        ASSERT_TRUE(tarvik::test::WriteFile(folder + "/nucleus.ini", ini));
    }

    // A NETINFO of connection "test", catalog, user and password.
    NETINFO netinfo(const char* password = "pw")
    {
        NETINFO n{};
        std::snprintf(n.szConnection, sizeof n.szConnection, "test");
        std::snprintf(n.szCatalog, sizeof n.szCatalog, "db");
        std::snprintf(n.szUID, sizeof n.szUID, "me");
        std::snprintf(n.szPassword, sizeof n.szPassword, "%s", password);
        return n;
    }

    int login(NETINFO* n)
    {
        context = {};
        return DLL_EngApiLogin(&context, n, 5, nullptr);
    }

    // Logs in to a Nucleus 4.0 server with the given hello's protocol.
    void loginOk()
    {
        NETINFO n = netinfo();
        ASSERT_EQ(login(&n), 0) << context.szError;
        ASSERT_GE(context.Receipt, 100);
    }

    int command(const char* text)
    {
        std::string copy = text;
        return DLL_EngApiCommand(&context, copy.data());
    }

    // The commands the server received, in order.
    std::vector<int> commands() const
    {
        std::vector<int> list;
        for (const SimRequest& r : server.requests())
            list.push_back(r.command);
        return list;
    }

    NucleusSimServer server;
    std::string folder;
    ENGAPICA context{};
};
