// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the Sand library's network tests: a simulated Nucleus server on a loopback port
// and a session record connected to it through the library's own transport.
#pragma once

#include "NucleusSimServer.h"
#include "Sand/NucleusSession.h"
#include "Sand/SandTransport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

class SimSession : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        session = {};
        session.socket = -1;
        std::snprintf(session.host, sizeof session.host, "127.0.0.1");
        session.port = server.port();
        session.fetchBufferSize = 524288;
        session.queries = sand::ListNew(100);
    }

    void TearDown() override
    {
        sand::closeConnection(&session);
        sand::ListDestroy(session.queries, nullptr, nullptr);
        server.stop();
    }

    // Opens the session's connection with the hello the server was given.
    int open(int timeout = 5)
    {
        context = {};
        return sand::openConnection(&context, &session, timeout, nullptr, sessionBytes);
    }

    // Connects to a server of that protocol and byte order (after a default Nucleus 4.0 hello).
    void connect(int protocol = 3, bool bigEndian = false, int major = 4, int minor = 0)
    {
        SimHello hello;
        hello.protocol = protocol;
        hello.orderByte = bigEndian ? 'B' : 'L';
        hello.major = major;
        hello.minor = minor;
        server.setHello(hello);
        ASSERT_EQ(open(), 0) << context.szError;
    }

    NucleusSimServer server;
    NucleusSession session{};
    ENGAPICA context{};
    unsigned char sessionBytes[16] = {};
};
