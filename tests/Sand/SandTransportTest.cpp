// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Sand library's transport against the simulated Nucleus server: the two hello
// passes with the version, kind, width and byte-order checks, connecting with retry, time-out
// and cancel, refusing to send over unread bytes, and the buffer's growth.
#include "SimSession.h"

#include "core/Sockets.h"
#include "core/TestHooks.h"
#include "core/WinTime.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

using namespace sand;

namespace
{
// A loopback port that refuses connections: bound but not listening while the object lives, so
// that no client socket can take it (a free port could be connected to itself by a retry loop).
struct ClosedPort
{
    ClosedPort()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~ClosedPort() { ::close(fd); }
    int fd;
    int port;
};

struct ClockGuard
{
    ClockGuard() { AfxSetTestClock(1700000000000LL, 1000000); }
    ~ClockGuard() { AfxResetTestClock(); }
};
} // namespace

using SandTransportTest = SimSession;

TEST_F(SandTransportTest, HelloAgreesOnProtocolKindVersionWidthAndOrder)
{
    struct Case
    {
        const char* id;
        std::function<void(SimHello&)> setup;
        int result;
        int protocol; // expected when result is 0
        std::vector<int> offers;
    };
    const std::vector<Case> cases = {
        {"protocol 3 accepted", [](SimHello&) {}, 0, 3, {3}},
        {"3 refused, 2 accepted", [](SimHello& h) { h.protocol = 2; }, 0, 2, {3, 2}},
        {"answer 1 is read, then refused", [](SimHello& h) { h.acceptAs = 1; }, -10105, 1, {3}},
        {"every offer refused", [](SimHello& h) { h.protocol = 0; }, -10105, 0, {3, 2, 1, 3, 2, 1}},
        {"kind with byte 9 set", [](SimHello& h) { h.kind = 257; }, -10105, 3, {3}},
        {"kind 3 is no server kind", [](SimHello& h) { h.kind = 3; }, -10105, 3, {3}},
        {"Nucleus 3.1 too old", [](SimHello& h) { h.major = 3, h.minor = 1; }, -10105, 3, {3}},
        {"Nucleus 3.2", [](SimHello& h) { h.major = 3, h.minor = 2; }, 0, 3, {3}},
        {"Nucleus 0.2 counts as 3.2", [](SimHello& h) { h.major = 0, h.minor = 2; }, 0, 3, {3}},
        {"Nucleus 0.1 counts as 3.1", [](SimHello& h) { h.major = 0, h.minor = 1; }, -10105, 3, {3}},
        {"Octopus 2.9 too old", [](SimHello& h) { h.kind = 2, h.major = 2, h.minor = 9; }, -10105, 3, {3}},
        {"SSA 0.0 counts as 1", [](SimHello& h) { h.kind = 4, h.major = 0, h.minor = 0; }, 0, 3, {3}},
        {"hello answered by a close", [](SimHello& h) { h.closeInstead = true; }, -10106, 0, {3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        NucleusSimServer server;
        ASSERT_TRUE(server.start());
        SimHello hello;
        c.setup(hello);
        server.setHello(hello);
        NucleusSession s{};
        std::snprintf(s.host, sizeof s.host, "127.0.0.1");
        s.port = server.port();
        ENGAPICA ca{};
        EXPECT_EQ(openConnection(&ca, &s, 5, nullptr, nullptr), c.result);
        if (c.result == 0 || c.result == -10105)
        {
            EXPECT_EQ(s.protocolVersion, c.protocol);
        }
        const auto hellos = server.hellos();
        ASSERT_EQ(hellos.size(), c.offers.size());
        for (size_t i = 0; i < hellos.size(); ++i)
        {
            EXPECT_EQ(hellos[i][0], c.offers[i]) << "offer " << i;
            EXPECT_EQ(hellos[i][2], i < 3 ? 4 : 0) << "pass byte of offer " << i;
        }
        closeConnection(&s);
    }
}

TEST_F(SandTransportTest, HelloBytesAndAnswerFieldsAreStored)
{
    SimHello hello;
    hello.kind = NUCLEUS_SERVER_OCTOPUS;
    hello.major = 0x0104;
    hello.minor = 3;
    hello.build = 0x1234;
    hello.revision = 9;
    hello.widthByte = 0x30; // width 6 is taken as 8
    hello.orderByte = 'b';  // only a capital B means big-endian
    server.setHello(hello);
    ASSERT_EQ(open(), 0) << context.szError;
    const std::array<uint8_t, 20> expected = {3,    3,   4, 0, 0, 0, 0, 0, 0, 0,
                                              0x20, 'L', 1, 0, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(server.hellos().at(0), expected);
    EXPECT_STREQ(session.serverKindName, "Octopus");
    EXPECT_EQ(session.serverKind, 2);
    EXPECT_EQ(session.major, 0x0104);
    EXPECT_EQ(session.minor, 3);
    EXPECT_EQ(session.build, 0x1234);
    EXPECT_EQ(session.revision, 9);
    EXPECT_EQ(session.integerWidth, 8);
    EXPECT_EQ(session.bigEndian, 0);
    EXPECT_EQ(session.bufferSize, kInitialBufferSize);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(session.buffer) % 8, 0u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(sessionBytes[i], i + 1);

    NucleusSession s{};
    std::snprintf(s.host, sizeof s.host, "127.0.0.1");
    s.port = server.port();
    hello.widthByte = 0x20;
    hello.orderByte = 'B';
    server.setHello(hello);
    ENGAPICA ca{};
    ASSERT_EQ(openConnection(&ca, &s, 5, nullptr, nullptr), 0);
    EXPECT_EQ(s.integerWidth, 4);
    EXPECT_EQ(s.bigEndian, 1);
    closeConnection(&s);
}

TEST_F(SandTransportTest, RefusedConnectionRetriesUntilTheTimeout)
{
    ClockGuard clock;
    ClosedPort closed;
    session.port = closed.port;
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(open(5), -10101);
    EXPECT_STREQ(context.szError, "Connection timed out");
    EXPECT_GT(GetTickCount64() - start, 5000u);
    EXPECT_LT(GetTickCount64() - start, 8000u);

    const ULONGLONG second = GetTickCount64();
    EXPECT_EQ(open(0), -10101);
    EXPECT_EQ(std::string(context.szError),
              "Could not reach server at '127.0.0.1' : " + std::to_string(session.port));
    EXPECT_GT(GetTickCount64() - second, 120000u);
    EXPECT_EQ(session.socket, -1);
}

TEST_F(SandTransportTest, CancelFlagStopsAnEndlessRetry)
{
    ClosedPort closed;
    session.port = closed.port;
    int cancel = 0; // set by another thread, as a caller's cancel flag is
    std::thread canceller(
        [&cancel]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::atomic_ref<int>(cancel).store(1);
        });
    ClockGuard clock; // the loop's sleeps pass at once
    EXPECT_EQ(openConnection(&context, &session, -1, &cancel, nullptr), -10101);
    canceller.join();
    EXPECT_STREQ(context.szError, "Operation was cancelled") << context.szState;
}

TEST_F(SandTransportTest, UnansweredHelloEndsAtTheTimeOutOrTheCancelFlag)
{
    // A server that accepted the connection and never answered the hello was waited for ever.
    SimHello hello;
    hello.silent = true;
    server.setHello(hello);
    EXPECT_EQ(open(1), -10101);
    EXPECT_STREQ(context.szError, "Connection timed out");
    EXPECT_EQ(session.socket, -1);

    int cancel = 0;
    std::thread canceller(
        [&]
        {
            server.waitHellos(2, 60000); // the second hello has arrived: the client waits now
            std::atomic_ref<int>(cancel).store(1);
        });
    context = {};
    EXPECT_EQ(openConnection(&context, &session, 120, &cancel, nullptr), -10101);
    canceller.join();
    EXPECT_STREQ(context.szError, "Operation was cancelled");
    EXPECT_EQ(session.socket, -1);
}

TEST_F(SandTransportTest, HostsAreResolvedOrRefusedWithoutRetry)
{
    std::snprintf(session.host, sizeof session.host, "10.0.0.256");
    EXPECT_EQ(open(0), -10101);
    EXPECT_STREQ(context.szError, "Could not resolve host name: '10.0.0.256'");
    EXPECT_STREQ(context.szState, "08001");
    EXPECT_EQ(server.connections(), 0);

    char text[16];
    EXPECT_EQ(hostAddressText(text, "10.0.0.1"), 1);
    EXPECT_STREQ(text, "010.000.000.001");
    EXPECT_EQ(hostAddressText(text, "1.2.3.999"), 0);
    EXPECT_EQ(hostAddressText(text, "localhost"), 1);
    EXPECT_STREQ(text, "127.000.000.001");
}

TEST_F(SandTransportTest, NothingIsSentOverBytesTheServerSentFirst)
{
    SimHello hello;
    hello.after = {1, 2, 3};
    server.setHello(hello);
    ASSERT_EQ(open(), 0);
    ASSERT_EQ(AfxSocketWaitReadable(session.socket, INFINITE), 1);
    EXPECT_EQ(sendAll(session.socket, "abc", 3), 0);
    EXPECT_EQ(probeSocket(session.socket), 1); // peeking consumed nothing
    unsigned char bytes[3];
    EXPECT_EQ(receiveExact(session.socket, bytes, 3), 1);
    EXPECT_EQ(bytes[2], 3);
}

TEST_F(SandTransportTest, SocketHelpersRejectMissingSockets)
{
    char byte = 0;
    EXPECT_EQ(sendAll(-1, "a", 1), 0);
    EXPECT_EQ(receiveExact(-1, &byte, 1), 0);
    EXPECT_EQ(probeSocket(-1), 0);
    int none = -1;
    EXPECT_EQ(closeSocket(&none), 1);
    EXPECT_EQ(closeSocket(nullptr), 1);
}

TEST_F(SandTransportTest, ProbeSeesTheServerClose)
{
    SimHello hello;
    server.setHello(hello);
    ASSERT_EQ(open(), 0);
    EXPECT_EQ(probeSocket(session.socket), 1);
    server.stop();
    int alive = 1;
    for (int i = 0; i < 50 && alive; ++i)
        alive = probeSocket(session.socket);
    EXPECT_EQ(alive, 0);
}

TEST_F(SandTransportTest, BufferGrowsToTheRoundedLengthAndNeverShrinks)
{
    ASSERT_EQ(open(), 0);
    EXPECT_EQ(growBuffer(&session, 2000010), 0);
    EXPECT_EQ(session.bufferSize, 2000024);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(session.buffer) % 8, 0u);
    EXPECT_EQ(growBuffer(&session, 100), 0);
    EXPECT_EQ(session.bufferSize, 2000024);
}

TEST_F(SandTransportTest, ClientIdNamesHostProcessAndCounter)
{
    char first[257], second[257];
    makeClientId(first);
    makeClientId(second);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    const std::string prefix = std::string(host).substr(0, 236) + ":" + std::to_string(getpid()) + ".";
    EXPECT_EQ(std::string(first).rfind(prefix, 0), 0u) << first;
    EXPECT_NE(std::string(first), std::string(second));
}
