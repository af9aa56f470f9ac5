// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the WinSock-shaped sockets: start-up, error codes, connecting with a time-out over
// IPv4 and IPv6, and the readability wait (which serves carried calls like every other wait).
#include "core/KernelObjects.h"
#include "core/Sockets.h"
#include "core/Threads.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A listening (or, with listen false, only bound) TCP socket on a loopback address.
struct Listener
{
    Listener(int family, bool listening, int backlog = 8)
    {
        fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return;
        sockaddr_storage address{};
        socklen_t length;
        if (family == AF_INET6)
        {
            auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
            in6->sin6_family = AF_INET6;
            in6->sin6_addr = in6addr_loopback;
            length = sizeof *in6;
        }
        else
        {
            auto* in4 = reinterpret_cast<sockaddr_in*>(&address);
            in4->sin_family = AF_INET;
            in4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof *in4;
        }
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            (listening && listen(fd, backlog) != 0) ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        {
            close(fd);
            fd = -1;
            return;
        }
        port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                        : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    }
    ~Listener()
    {
        if (fd >= 0)
            close(fd);
    }
    // The next connection, waiting at most 5 s.
    SOCKET Accept() const
    {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 5000) == 1 ? accept4(fd, nullptr, nullptr, SOCK_CLOEXEC) : INVALID_SOCKET;
    }
    int fd = -1;
    UINT port = 0;
};

// A connected pair over IPv4 loopback.
struct Connection
{
    Connection() : listener(AF_INET, true)
    {
        int error = 0;
        client = AfxSocketConnect("127.0.0.1", listener.port, 5000, &error);
        server = listener.Accept();
    }
    ~Connection()
    {
        if (client != INVALID_SOCKET)
            closesocket(client);
        if (server != INVALID_SOCKET)
            closesocket(server);
    }
    Listener listener;
    SOCKET client = INVALID_SOCKET;
    SOCKET server = INVALID_SOCKET;
};
} // namespace

TEST(SocketsTest, StartupFillsDataAndIgnoresBrokenPipes)
{
    WSADATA data;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
    EXPECT_EQ(data.wVersion, MAKEWORD(2, 2));
    EXPECT_EQ(data.wHighVersion, MAKEWORD(2, 2));
    struct sigaction current;
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
    EXPECT_EQ(WSACleanup(), 0);
    EXPECT_EQ(WSACleanup(), SOCKET_ERROR) << "no start-up left to end";
    EXPECT_EQ(WSAGetLastError(), WSANOTINITIALISED);

    EXPECT_EQ(WSAStartup(MAKEWORD(1, 0), &data), WSAVERNOTSUPPORTED);
    EXPECT_EQ(WSAStartup(MAKEWORD(2, 2), nullptr), WSAEFAULT);
}

TEST(SocketsTest, ConnectsToLocalListener)
{
    const struct
    {
        const char* host;
        int family;
    } cases[] = {{"127.0.0.1", AF_INET}, {"localhost", AF_INET}, {"::1", AF_INET6}};
    for (const auto& c : cases)
    {
        Listener listener(c.family, true);
        if (listener.fd < 0 && c.family == AF_INET6)
        {
            std::printf("skipped %s: no IPv6 loopback here\n", c.host);
            continue;
        }
        ASSERT_GE(listener.fd, 0) << c.host;
        int error = -1;
        SOCKET client = AfxSocketConnect(c.host, listener.port, 5000, &error);
        ASSERT_NE(client, INVALID_SOCKET) << c.host << " error " << error;
        EXPECT_EQ(error, 0) << c.host;
        EXPECT_EQ(fcntl(client, F_GETFL) & O_NONBLOCK, 0) << c.host << ": handed back blocking";
        SOCKET server = listener.Accept();
        ASSERT_NE(server, INVALID_SOCKET) << c.host;
        EXPECT_EQ(send(client, "x", 1, MSG_NOSIGNAL), 1) << c.host;
        char byte = 0;
        EXPECT_EQ(recv(server, &byte, 1, 0), 1) << c.host;
        EXPECT_EQ(byte, 'x') << c.host;
        closesocket(server);
        closesocket(client);
    }
}

TEST(SocketsTest, ConnectFailuresGiveWinSockCodes)
{
    Listener boundOnly(AF_INET, false); // the port is ours, but nobody listens: refused
    ASSERT_GE(boundOnly.fd, 0);
    int error = 0;
    EXPECT_EQ(AfxSocketConnect("127.0.0.1", boundOnly.port, 5000, &error), INVALID_SOCKET);
    EXPECT_EQ(error, WSAECONNREFUSED);
    EXPECT_EQ(WSAGetLastError(), WSAECONNREFUSED);

    EXPECT_EQ(AfxSocketConnect("", 80, 100, &error), INVALID_SOCKET);
    EXPECT_EQ(error, WSAEINVAL);

    EXPECT_EQ(AfxSocketConnect("no-such-host.invalid", 80, 2000, &error), INVALID_SOCKET);
    if (error == WSATRY_AGAIN)
        GTEST_SKIP() << "no resolver reachable here";
    EXPECT_EQ(error, WSAHOST_NOT_FOUND);
}

TEST(SocketsTest, ConnectGivesUpAfterItsTimeOut)
{
    // A listener whose accept queue is full: the stack drops further handshakes, so a connect
    // neither succeeds nor fails until it gives up.
    Listener full(AF_INET, true, 0);
    ASSERT_GE(full.fd, 0);
    std::vector<int> fillers;
    bool hanging = false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(full.port));
    for (int i = 0; i < 8 && !hanging; ++i)
    {
        int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        fillers.push_back(s);
        connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        pollfd p{s, POLLOUT, 0};
        hanging = poll(&p, 1, 200) == 0;
    }
    if (hanging)
    {
        int error = 0;
        EXPECT_EQ(AfxSocketConnect("127.0.0.1", full.port, 100, &error), INVALID_SOCKET);
        EXPECT_EQ(error, WSAETIMEDOUT);
    }
    for (int s : fillers)
        close(s);
    if (!hanging)
        GTEST_SKIP() << "this network stack completes every handshake";
}

TEST(SocketsTest, ReadabilityWaitTimesOutThenSeesData)
{
    Connection c;
    ASSERT_NE(c.client, INVALID_SOCKET);
    ASSERT_NE(c.server, INVALID_SOCKET);
    EXPECT_EQ(AfxSocketWaitReadable(c.client, 30), 0);
    EXPECT_EQ(AfxSocketWaitWritable(c.client, 1000), 1);
    ASSERT_EQ(send(c.server, "ab", 2, MSG_NOSIGNAL), 2);
    EXPECT_EQ(AfxSocketWaitReadable(c.client, INFINITE), 1);
    u_long available = 0;
    EXPECT_EQ(ioctlsocket(c.client, FIONREAD, &available), 0);
    EXPECT_EQ(available, 2u);

    EXPECT_EQ(AfxSocketWaitReadable(-1, 0), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAENOTSOCK);
}

TEST(SocketsTest, ErrorsMapFromErrnoAndFromSetLastError)
{
    Connection c;
    ASSERT_NE(c.client, INVALID_SOCKET);
    u_long on = 1;
    ASSERT_EQ(ioctlsocket(c.client, FIONBIO, &on), 0);
    char byte;
    EXPECT_EQ(recv(c.client, &byte, 1, 0), -1);
    EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);
    WSASetLastError(WSAECONNRESET);
    EXPECT_EQ(WSAGetLastError(), WSAECONNRESET);
    EXPECT_EQ(recv(c.client, &byte, 1, 0), -1);
    EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK) << "a later failing call wins";

    const struct
    {
        int err;
        int wsa;
    } cases[] = {{EINTR, WSAEINTR},         {ECONNRESET, WSAECONNRESET},
                 {ETIMEDOUT, WSAETIMEDOUT}, {ECONNREFUSED, WSAECONNREFUSED},
                 {ENOTCONN, WSAENOTCONN},   {EPIPE, WSAECONNRESET}};
    for (const auto& k : cases)
        EXPECT_EQ(AfxErrnoToWSAError(k.err), k.wsa) << "errno " << k.err;
}

TEST(SocketsTest, ShuttingASocketDownEndsARecvBlockedInAnotherThread)
{
    // Symptom: cancelling a request through its socket left the reading thread blocked for good.
    // The canceller shuts the socket down; it is closed once the reader has returned (closing a
    // descriptor another thread still reads lets a new descriptor take its number under the reader).
    // Should the shutdown not end the recv, the test hangs until ctest's time-out ends it.
    Connection c;
    ASSERT_NE(c.client, INVALID_SOCKET);
    std::atomic<bool> returned{false};
    std::atomic<int> readerId{0};
    std::thread reader(
        [&]
        {
            readerId = tarvik::test::CurrentThreadId();
            char byte;
            recv(c.client, &byte, 1, 0);
            returned = true;
        });
    while (readerId == 0)
        std::this_thread::yield();
    tarvik::test::WaitUntilThreadBlocks(readerId); // in the recv
    EXPECT_EQ(shutdown(c.client, SD_BOTH), 0);
    reader.join();
    EXPECT_TRUE(returned);
}

namespace
{
SOCKET g_peer = INVALID_SOCKET;
bool sendFromPeer()
{
    return send(g_peer, "s", 1, MSG_NOSIGNAL) == 1;
}
} // namespace

TEST(SocketsTest, ReadabilityWaitServesCarriedCalls)
{
    Connection c;
    ASSERT_NE(c.server, INVALID_SOCKET);
    g_peer = c.server;
    // The service routine itself makes the socket readable: the wait can only end in time if it
    // ran the routine when woken.
    AfxSetWaitServiceHook(sendFromPeer);
    const DWORD waiter = GetCurrentThreadId();
    const int waiterId = tarvik::test::CurrentThreadId();
    std::thread worker(
        [&]
        {
            tarvik::test::WaitUntilThreadBlocks(waiterId); // in the wait
            AfxWakeThreadForService(waiter);
        });
    EXPECT_EQ(AfxSocketWaitReadable(c.client, INFINITE), 1);
    worker.join();
    AfxSetWaitServiceHook(nullptr);
    g_peer = INVALID_SOCKET;
}
