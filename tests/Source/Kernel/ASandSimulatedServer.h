// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the SAND connection, helper, login and root tests: a simulated Nucleus server
// on a loopback port of its own, and a nucleus.ini in a folder of the test's own (named by
// NUCLEUS) whose connection sections lead to it.
#pragma once

#include "NucleusSimServer.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

class ASandSimulatedServer
{
public:
    // Starts the server and writes nucleus.ini with the section "CONNECTION SIM".
    void Start()
    {
        ASSERT_TRUE(server.start());
        folder = tarvik::test::MakeTempFolder("nucleus");
        WriteIni({"SIM"});
        setenv("NUCLEUS", ("SUPPORT:" + folder).c_str(), 1);
    }
    void Stop()
    {
        server.stop();
        unsetenv("NUCLEUS");
    }
    // nucleus.ini with one "CONNECTION <name>" section per name, each leading to the server.
    void WriteIni(std::initializer_list<const char*> names)
    {
        std::string ini;
        for (const char* pszName : names)
            ini += std::string("[CONNECTION ") + pszName +
                   "]\nHOST = 127.0.0.1\nPORT = " + std::to_string(server.port()) + "\n";
        ASSERT_TRUE(tarvik::test::WriteFile(folder + "/nucleus.ini", ini));
    }
    // The command numbers the server received, from request nFrom on.
    std::vector<int> Commands(size_t nFrom = 0) const
    {
        std::vector<int> list;
        const std::vector<SimRequest> requests = server.requests();
        for (size_t i = nFrom; i < requests.size(); ++i)
            list.push_back(requests[i].command);
        return list;
    }

    NucleusSimServer server;
    std::string folder;
};
