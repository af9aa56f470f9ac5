// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: sockets over platform core's BSD socket layer, the connect loop with the hello,
// and the framing of packets in the session buffer.
#include "SandTransport.h"

#include "SandErrorText.h"
#include "SandTrace.h"

#include "core/Sockets.h"
#include "core/WinTime.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/time.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace sand
{
namespace
{
SandMutex g_lookupMutex;
int g_clientIdCounter = 0;

// Starts the platform's socket layer once per process.
void StartSockets()
{
    static std::once_flag started;
    std::call_once(started,
                   []
                   {
                       WSADATA data;
                       WSAStartup(0x0101, &data);
                       MutexCreate(&g_lookupMutex);
                   });
}

bool IsDotted(const char* host)
{
    for (const char* p = host; *p; ++p)
        if (!(*p == '.' || (*p >= '0' && *p <= '9')))
            return false;
    return *host != 0;
}

// The IPv4 address of a host, or false.
bool Resolve(const char* host, in_addr* address)
{
    if (!host)
        return false;
    if (IsDotted(host))
        return inet_pton(AF_INET, host, address) == 1;
    MutexLock(&g_lookupMutex);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    bool ok = getaddrinfo(host, nullptr, &hints, &found) == 0 && found;
    if (ok)
        *address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    if (found)
        freeaddrinfo(found);
    MutexUnlock(&g_lookupMutex);
    if (ok && address->s_addr == INADDR_NONE)
        ok = inet_pton(AF_INET, host, address) == 1;
    return ok;
}

int SetReceiveTimeout(int socket, int milliseconds)
{
    timeval limit{milliseconds / 1000, (milliseconds % 1000) * 1000};
    return setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

uint32_t Get32(const unsigned char* p, bool big)
{
    return big ? (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3])
               : (uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
}

uint16_t Get16(const unsigned char* p, bool big)
{
    return static_cast<uint16_t>(big ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]));
}

void Put32(unsigned char* p, uint32_t value, bool big)
{
    for (int i = 0; i < 4; ++i)
        p[big ? 3 - i : i] = static_cast<unsigned char>(value >> (8 * i));
}

void Put16(unsigned char* p, uint16_t value, bool big)
{
    p[big ? 1 : 0] = static_cast<unsigned char>(value);
    p[big ? 0 : 1] = static_cast<unsigned char>(value >> 8);
}

// How often a wait looks at a cancel flag, which cannot wake it.
constexpr int kCancelSliceMs = 100;

bool CancelRaised(const volatile int* cancel)
{
    return cancel && __atomic_load_n(const_cast<const int*>(cancel), __ATOMIC_ACQUIRE) == 1;
}

// The tick count by which an answer must have arrived, 0 for no limit.
ULONGLONG AnswerDeadline(const NucleusSession* s)
{
    return s->answerSeconds > 0 ? GetTickCount64() + 1000ULL * static_cast<ULONGLONG>(s->answerSeconds) : 0;
}

// Waits until the socket has bytes (or its peer closed, or it failed: the receive that follows
// tells). 0, or the SAND_WAIT_* reason that ended the wait first.
int AwaitAnswer(const NucleusSession* s, ULONGLONG deadline)
{
    for (;;)
    {
        // A wake-up left by an earlier logout goes first; one that comes after the check below
        // stays readable and ends the poll.
        if (s->hasWake)
        {
            uint64_t count;
            while (::read(s->wakeFd, &count, sizeof count) > 0)
            {
            }
        }
        // A logout waiting for the session lets this call finish within the session's time-out.
        ULONGLONG limit = deadline;
        int reason = SAND_WAIT_TIMED_OUT;
        if (__atomic_load_n(&s->interrupts, __ATOMIC_SEQ_CST) > 0)
        {
            const ULONGLONG bound = __atomic_load_n(&s->logoutDeadline, __ATOMIC_SEQ_CST);
            if (bound != 0 && (limit == 0 || bound < limit))
            {
                limit = bound;
                reason = SAND_WAIT_INTERRUPTED;
            }
        }
        if (CancelRaised(s->answerCancel))
            return SAND_WAIT_CANCELLED;
        int slice = -1;
        if (limit)
        {
            const ULONGLONG now = GetTickCount64();
            if (now >= limit)
                return reason;
            slice = static_cast<int>(std::min<ULONGLONG>(limit - now, INT_MAX));
        }
        if (s->answerCancel)
            slice = slice < 0 ? kCancelSliceMs : std::min(slice, kCancelSliceMs);
        pollfd fds[2] = {{s->socket, POLLIN, 0}, {s->hasWake ? s->wakeFd : -1, POLLIN, 0}};
        const int ready = ::poll(fds, 2, slice);
        if (ready < 0 && errno != EINTR)
            return 0;
        if (ready > 0 && fds[0].revents != 0)
            return 0;
    }
}

// Receives exactly length bytes of an answer within the session's bounds. 1, or 0 when the link
// failed or the wait ended early (waitEnd tells why, and the socket is closed then).
int ReceiveAnswer(NucleusSession* s, void* buffer, int length, ULONGLONG deadline)
{
    s->waitEnd = 0;
    if (s->socket < 0 || !buffer || length <= 0)
        return 0;
    auto* data = static_cast<unsigned char*>(buffer);
    int received = 0;
    while (received < length)
    {
        const int ended = AwaitAnswer(s, deadline);
        if (ended != 0)
        {
            s->waitEnd = ended;
            closeSocket(&s->socket);
            return 0;
        }
        const ssize_t n =
            ::recv(s->socket, data + received, static_cast<size_t>(length - received), MSG_DONTWAIT);
        if (n > 0)
            received += static_cast<int>(n);
        else if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        else
            return 0;
    }
    return 1;
}

void TraceReceivedHeader(long payload)
{
    char line[160];
    std::snprintf(
        line, sizeof line,
        "----------------------\n- Receiving PacketHeader\n- \tpktsize = %ld\n----------------------\n\n",
        payload);
    TraceWrite(CommTrace(), 2, line);
}
} // namespace

// ---- Sockets ----------------------------------------------------------------------------------
int connectSocket(int* socketOut, const char* host, int port)
{
    StartSockets();
    *socketOut = -1;
    in_addr address{};
    if (!Resolve(host, &address))
        return -303;
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -302;
    const int on = 1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    if (setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0 ||
        setsockopt(s, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0 ||
        ::bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
    {
        ::close(s);
        return -302;
    }
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_addr = address;
    remote.sin_port = htons(static_cast<uint16_t>(port));
    int result;
    do
        result = ::connect(s, reinterpret_cast<sockaddr*>(&remote), sizeof remote);
    while (result != 0 && errno == EINTR);
    if (result == 0)
    {
        *socketOut = s;
        return 0;
    }
    const int error = errno;
    ::close(s);
    switch (error)
    {
    case ENETDOWN:
        return -302;
    case ENETUNREACH:
    case ETIMEDOUT:
        return -304;
    case ECONNREFUSED:
        return -305;
    default:
        return -301;
    }
}

int sendAll(int socket, const void* bytes, int length)
{
    StartSockets();
    if (socket < 0 || !bytes || length <= 0)
        return 0;
    // A server with something to say before a request (the exclusive-mode header, or a close) is
    // heard instead of being written over.
    pollfd p{socket, POLLIN, 0};
    if (::poll(&p, 1, 0) != 0)
        return 0;
    const auto* data = static_cast<const unsigned char*>(bytes);
    int chunk = length;
    int sent = 0;
    while (sent < length)
    {
        const ssize_t n =
            ::send(socket, data + sent, static_cast<size_t>(std::min(chunk, length - sent)), MSG_NOSIGNAL);
        if (n > 0)
        {
            sent += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == ENOBUFS && chunk / 2 >= 2)
        {
            chunk /= 2;
            continue;
        }
        return 0;
    }
    return 1;
}

int receiveExact(int socket, void* buffer, int length)
{
    StartSockets();
    if (socket < 0 || !buffer || length <= 0)
        return 0;
    auto* data = static_cast<unsigned char*>(buffer);
    int received = 0;
    while (received < length)
    {
        const ssize_t n = ::recv(socket, data + received, static_cast<size_t>(length - received), 0);
        if (n > 0)
            received += static_cast<int>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return 0;
    }
    return 1;
}

int probeSocket(int socket)
{
    StartSockets();
    if (socket < 0)
        return 0;
    SetReceiveTimeout(socket, 100);
    char byte;
    ssize_t n;
    do
        n = ::recv(socket, &byte, 1, MSG_PEEK);
    while (n < 0 && errno == EINTR);
    const int error = errno;
    SetReceiveTimeout(socket, 0);
    if (n > 0)
        return 1;
    if (n == 0)
        return 0;
    return error == EAGAIN || error == EWOULDBLOCK ? 1 : 0;
}

int closeSocket(int* socket)
{
    StartSockets();
    if (!socket || *socket < 0)
        return 1;
    if (closesocket(*socket) != 0)
        return 0;
    *socket = -1;
    return 1;
}

int hostAddressText(char* out, const char* host)
{
    StartSockets();
    in_addr address{};
    if (!Resolve(host, &address))
        return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(&address.s_addr);
    std::snprintf(out, 16, "%03d.%03d.%03d.%03d", b[0], b[1], b[2], b[3]);
    return 1;
}

void makeClientId(char* out)
{
    StartSockets();
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    name[236] = 0;
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ":%d.%d", static_cast<int>(getpid()), ++g_clientIdCounter);
    suffix[20] = 0;
    std::snprintf(out, 257, "%s%s", name, suffix);
}

// ---- Connection -------------------------------------------------------------------------------
namespace
{
constexpr int kDefaultTimeout = 120;

// Connects with a retry every second while the server refuses. 0, or -10101 with the text set.
int ConnectWithRetry(ENGAPICA* context, NucleusSession* session, int timeout, bool defaulted,
                     const volatile int* cancel)
{
    const ULONGLONG start = GetTickCount64();
    for (;;)
    {
        if (CancelRaised(cancel))
        {
            std::snprintf(context->szError, sizeof context->szError, "Operation was cancelled");
            return -10101;
        }
        const int result = connectSocket(&session->socket, session->host, session->port);
        if (result == 0)
            return 0;
        if (result != -305)
        {
            errorText(context->szError, context->szState, result, session->port, session->host);
            return -10101;
        }
        const ULONGLONG elapsed = (GetTickCount64() - start) / 1000;
        if (timeout > 0 && elapsed > static_cast<ULONGLONG>(timeout))
        {
            if (defaulted)
                errorText(context->szError, context->szState, -305, session->port, session->host);
            else
                std::snprintf(context->szError, sizeof context->szError, "Connection timed out");
            return -10101;
        }
        Sleep(1000);
    }
}

// Reads the rest of an accepted hello answer into the session. 0, -10105 or -10106.
int AcceptHello(NucleusSession* session, unsigned char first, unsigned char* sessionBytes, ULONGLONG deadline)
{
    session->protocolVersion = first;
    unsigned char a[20] = {first};
    if (!ReceiveAnswer(session, a + 1, 19, deadline))
        return -10106;
    if (session->protocolVersion < 2)
        return -10105;
    session->serverKind = a[1] + 256 * a[9];
    switch (session->serverKind)
    {
    case NUCLEUS_SERVER_NUCLEUS:
        std::snprintf(session->serverKindName, sizeof session->serverKindName, "Nucleus");
        break;
    case NUCLEUS_SERVER_OCTOPUS:
        std::snprintf(session->serverKindName, sizeof session->serverKindName, "Octopus");
        break;
    case NUCLEUS_SERVER_SSA:
        std::snprintf(session->serverKindName, sizeof session->serverKindName, "SSA");
        break;
    default:
        return -10105;
    }
    const int width = a[10] >> 3;
    session->integerWidth = width == 4 || width == 8 ? width : 8;
    session->major = Get16(a + 2, false);
    session->minor = Get16(a + 4, false);
    session->build = Get16(a + 6, false);
    session->revision = Get16(a + 8, false);
    if (session->serverKind == NUCLEUS_SERVER_SSA)
    {
        if (session->major == 0)
            session->major = 1;
    }
    else
    {
        if (session->major == 0)
            session->major = 3;
        if (session->major < 3 || (session->major == 3 && session->minor < 2))
            return -10105;
    }
    session->bigEndian = a[11] == 'B' ? 1 : 0;
    unsigned char scratch[16];
    if (!ReceiveAnswer(session, sessionBytes ? sessionBytes : scratch, 16, deadline))
        return -10106;
    return 0;
}

int OpenConnection(ENGAPICA* context, NucleusSession* session, int timeoutSeconds, const volatile int* cancel,
                   unsigned char* sessionBytes)
{
    const bool defaulted = timeoutSeconds == 0;
    const int timeout = defaulted ? kDefaultTimeout : timeoutSeconds;
    Release(session->allocation);
    session->allocation = Allocate(static_cast<long long>(kInitialBufferSize) + 8);
    session->buffer = nullptr;
    session->bufferSize = 0;
    if (!session->allocation)
        return -10001;
    session->bufferSize = kInitialBufferSize;
    session->buffer = reinterpret_cast<unsigned char*>(
        (reinterpret_cast<uintptr_t>(session->allocation) + 7) & ~uintptr_t{7});

    for (int pass = 0; pass < 2; ++pass)
        for (int offer = 3; offer >= 1; --offer)
        {
            session->socket = -1;
            context->szError[0] = 0;
            const int connected = ConnectWithRetry(context, session, timeout, defaulted, cancel);
            if (connected != 0)
                return connected;
            unsigned char hello[20] = {};
            hello[0] = static_cast<unsigned char>(offer);
            hello[1] = 3;
            hello[2] = pass == 0 ? 4 : 0;
            hello[10] = 0x20;
            hello[11] = 'L';
            hello[12] = 1;
            hello[14] = 1;
            hello[15] = 1;
            unsigned char first = 0;
            const ULONGLONG deadline = AnswerDeadline(session);
            if (!sendAll(session->socket, hello, sizeof hello) ||
                !ReceiveAnswer(session, &first, 1, deadline))
                return -10106;
            if (first == 0 || first > 3)
            {
                closeSocket(&session->socket);
                continue;
            }
            return AcceptHello(session, first, sessionBytes, deadline);
        }
    return -10105;
}
} // namespace

int openConnection(ENGAPICA* context, NucleusSession* session, int timeoutSeconds, const volatile int* cancel,
                   unsigned char* sessionBytes)
{
    StartSockets();
    boundAnswers(session, timeoutSeconds, cancel);
    const int result = OpenConnection(context, session, timeoutSeconds, cancel, sessionBytes);
    const int explained = explainEndedWait(context, session, result);
    clearAnswerBounds(session);
    return explained;
}

void boundAnswers(NucleusSession* session, int timeoutSeconds, const volatile int* cancel)
{
    session->answerSeconds = timeoutSeconds == 0 ? kDefaultTimeout : std::max(timeoutSeconds, 0);
    session->sessionSeconds = session->answerSeconds;
    session->answerCancel = cancel;
    session->waitEnd = 0;
}

void clearAnswerBounds(NucleusSession* session)
{
    session->answerSeconds = 0;
    session->answerCancel = nullptr;
}

int explainEndedWait(ENGAPICA* context, const NucleusSession* session, int code)
{
    if (code != -10106 ||
        (session->waitEnd != SAND_WAIT_TIMED_OUT && session->waitEnd != SAND_WAIT_CANCELLED))
        return code;
    if (context)
        std::snprintf(context->szError, sizeof context->szError, "%s",
                      session->waitEnd == SAND_WAIT_TIMED_OUT ? "Connection timed out"
                                                              : "Operation was cancelled");
    return -10101;
}

int openWake(NucleusSession* session)
{
    const int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0)
        return -10001;
    session->wakeFd = fd;
    session->hasWake = 1;
    return 0;
}

void closeWake(NucleusSession* session)
{
    if (session->hasWake)
        ::close(session->wakeFd);
    session->hasWake = 0;
}

void beginInterrupt(NucleusSession* session)
{
    // The bound is in place before a wait can see the count; later logouts keep the first's.
    if (__atomic_load_n(&session->interrupts, __ATOMIC_SEQ_CST) == 0)
    {
        const ULONGLONG bound =
            session->sessionSeconds > 0
                ? GetTickCount64() + 1000ULL * static_cast<ULONGLONG>(session->sessionSeconds)
                : 0;
        __atomic_store_n(&session->logoutDeadline, bound, __ATOMIC_SEQ_CST);
    }
    __atomic_add_fetch(&session->interrupts, 1, __ATOMIC_SEQ_CST);
    if (session->hasWake)
    {
        const uint64_t one = 1;
        // A full counter already wakes the wait; nothing else can fail here.
        [[maybe_unused]] const ssize_t written = ::write(session->wakeFd, &one, sizeof one);
    }
}

void endInterrupt(NucleusSession* session)
{
    __atomic_sub_fetch(&session->interrupts, 1, __ATOMIC_SEQ_CST);
}

int growBuffer(NucleusSession* session, long needed)
{
    if (needed <= session->bufferSize)
        return 0;
    const long size = (needed + 15) / 8 * 8;
    char line[96];
    std::snprintf(line, sizeof line, "Allocating more buffer: %ld (old=%ld)\n\n", size,
                  long{session->bufferSize});
    TraceWrite(CommTrace(), 2, line);
    Release(session->allocation);
    session->allocation = Allocate(static_cast<long long>(size) + 8);
    if (!session->allocation)
    {
        TraceWrite(CommTrace(), 1, "[DIAG] Memory error.\n\n");
        session->buffer = nullptr;
        session->bufferSize = 0;
        return -10001;
    }
    session->buffer = reinterpret_cast<unsigned char*>(
        (reinterpret_cast<uintptr_t>(session->allocation) + 7) & ~uintptr_t{7});
    session->bufferSize = static_cast<int32_t>(size);
    return 0;
}

int sendPacket(NucleusSession* session, int packetLength)
{
    if (!session->buffer || packetLength < 10 || packetLength > session->bufferSize)
        return 0;
    const bool big = session->bigEndian != 0;
    Put16(session->buffer, static_cast<uint16_t>(session->protocolVersion), big);
    Put32(session->buffer + 2, static_cast<uint32_t>(packetLength - 10), big);
    Put32(session->buffer + 6, 0, big);
    return sendAll(session->socket, session->buffer, packetLength);
}

int receivePacket(NucleusSession* session, int* packetLength)
{
    const ULONGLONG deadline = AnswerDeadline(session);
    unsigned char header[10];
    if (!ReceiveAnswer(session, header, 10, deadline))
    {
        closeSocket(&session->socket);
        return -10106;
    }
    const bool big = session->bigEndian != 0;
    const int version = static_cast<int16_t>(Get16(header, big));
    const int32_t payload = static_cast<int32_t>(Get32(header + 2, big));
    const uint32_t status = Get32(header + 6, big);
    if (version >= 3 && status == 1)
    {
        closeSocket(&session->socket);
        return -10104;
    }
    TraceReceivedHeader(payload);
    // A length from the wire is checked before anything is allocated for it.
    if (payload < 0 || payload > kMaxPayloadLength)
    {
        closeSocket(&session->socket);
        return -10107;
    }
    const int length = payload + 10;
    if (length > session->bufferSize && growBuffer(session, length) != 0)
    {
        closeSocket(&session->socket);
        return -10001;
    }
    std::memcpy(session->buffer, header, 10);
    if (payload > 0 && !ReceiveAnswer(session, session->buffer + 10, payload, deadline))
    {
        closeSocket(&session->socket);
        return -10106;
    }
    *packetLength = length;
    return 0;
}

int explainRefusedSend(NucleusSession* session)
{
    unsigned char header[10];
    int result = -10106;
    pollfd p{session->socket, POLLIN, 0};
    if (session->socket >= 0 && ::poll(&p, 1, 1000) > 0)
    {
        SetReceiveTimeout(session->socket, 1000);
        if (receiveExact(session->socket, header, 10))
        {
            const bool big = session->bigEndian != 0;
            if (static_cast<int16_t>(Get16(header, big)) >= 3 && Get32(header + 6, big) == 1)
                result = -10104;
        }
    }
    closeSocket(&session->socket);
    return result;
}

void closeConnection(NucleusSession* session)
{
    closeSocket(&session->socket);
    Release(session->allocation);
    session->allocation = nullptr;
    session->buffer = nullptr;
    session->bufferSize = 0;
}
} // namespace sand
