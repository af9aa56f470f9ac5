// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: WinSock-shaped sockets over BSD sockets (see Sockets.h).
#include "core/Sockets.h"

#include "core/KernelObjects_p.h"
#include "core/WinError.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>

// Opens and waits on TCP sockets and turns system errors into WinSock codes. AfxSocketConnect
// resolves a host and hands its addresses one by one to connectOne; connectOne and the two public
// waits share waitSocket, which polls the socket together with a wake descriptor so that calls
// carried to this thread are served meanwhile. The inner wait reports failures through errno, and
// its callers translate them. WSASetLastError stores a code and marks errno, so WSAGetLastError
// must be read before another call changes errno. The start-up count is shared by all threads
// under a mutex, but no socket call consults it.
static_assert(FIONREAD == 0x541B && FIONBIO == 0x5421, "Sockets.h gives the system's request numbers");

namespace
{
using Clock = std::chrono::steady_clock;

// errno holds this after WSASetLastError, so WSAGetLastError knows to give the stored code; any
// later failing system call overwrites it with its own errno.
constexpr int kWsaErrorMark = 0x57534145;
// Per thread, as errno is. It means something only while errno holds the mark.
thread_local int t_wsaError = 0;

std::mutex g_startupLock;
int g_startupCount = 0;

// Resolver results are a number range of their own, not errno values. Only EAI_SYSTEM refers to
// errno, so call this straight after getaddrinfo, before anything can overwrite errno.
int resolverErrorToWsa(int rc)
{
    switch (rc)
    {
    case EAI_NONAME:
#ifdef EAI_NODATA
    case EAI_NODATA:
#endif
    case EAI_ADDRFAMILY:
        return WSAHOST_NOT_FOUND;
    case EAI_AGAIN:
        return WSATRY_AGAIN;
    case EAI_FAIL:
        return WSANO_RECOVERY;
    case EAI_MEMORY:
        return WSAENOBUFS;
    case EAI_FAMILY:
        return WSAEAFNOSUPPORT;
    case EAI_SERVICE:
        return WSATYPE_NOT_FOUND;
    case EAI_SOCKTYPE:
        return WSAESOCKTNOSUPPORT;
    case EAI_SYSTEM:
        return AfxErrnoToWSAError(errno);
    default:
        return WSANO_RECOVERY;
    }
}

// Waits for events on s until the deadline, serving carried calls. 1: ready (or an error or
// hang-up that the next call reports), 0: time-out, -1: failure with errno set.
int waitSocket(SOCKET s, short events, DWORD timeoutMs)
{
    // poll skips negative descriptors, so without this test INVALID_SOCKET would wait out the
    // whole time-out instead of failing.
    if (s < 0)
    {
        errno = ENOTSOCK;
        return -1;
    }
    const bool infinite = timeoutMs == INFINITE;
    // Fixed once, so that signals and served calls do not lengthen the wait. The steady clock is
    // unaffected by changes to the system time.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(infinite ? 0 : timeoutMs);
    for (;;)
    {
        const int wakeFd = tarvik::kernel::serviceWakeFd();
        pollfd fds[2] = {{s, events, 0}, {wakeFd, POLLIN, 0}};
        int wait = -1;
        if (!infinite)
        {
            // Rounded up: with 0.4 ms left, rounding down would give 0 and the loop would spin
            // until the deadline. A deadline already passed gives 0, since a negative wait makes
            // poll block without limit.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        const int rc = ::poll(fds, wakeFd >= 0 ? 2 : 1, wait);
        if (rc < 0)
        {
            // A signal is no failure; the next round works out the remaining time again.
            if (errno == EINTR)
                continue;
            return -1;
        }
        // Must come before the general test below, which would report a closed descriptor as
        // ready.
        if (fds[0].revents & POLLNVAL)
        {
            errno = ENOTSOCK;
            return -1;
        }
        // The socket is looked at before the wake descriptor, so a ready socket returns at once
        // even when a carried call is pending.
        if (fds[0].revents)
            return 1;
        if (wakeFd >= 0 && fds[1].revents)
        {
            // Serving may outlast the deadline. Going round again still polls the socket once with
            // a wait of 0 before a time-out is reported.
            tarvik::kernel::serveIfPending();
            continue;
        }
        if (!infinite && Clock::now() >= deadline)
            return 0;
    }
}

int waitSocketReporting(SOCKET s, short events, DWORD timeoutMs)
{
    const int rc = waitSocket(s, events, timeoutMs);
    if (rc < 0)
    {
        WSASetLastError(AfxErrnoToWSAError(errno));
        return SOCKET_ERROR;
    }
    return rc;
}

// Connects one resolved address within what is left of the time-out. Returns the socket or
// INVALID_SOCKET with *error set.
SOCKET connectOne(const addrinfo& address, bool infinite, Clock::time_point deadline, int* error)
{
    // Non-blocking, so that connect returns at once and the wait can be bounded by poll.
    // Close-on-exec is set at creation, leaving no gap in which another thread's fork and exec
    // could inherit the descriptor.
    SOCKET s =
        ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address.ai_protocol);
    if (s < 0)
    {
        *error = AfxErrnoToWSAError(errno);
        return INVALID_SOCKET;
    }
    if (::connect(s, address.ai_addr, address.ai_addrlen) != 0)
    {
        // EINPROGRESS means the connection is still being made. For other errors the code is taken
        // before close, which may change errno.
        if (errno != EINPROGRESS)
        {
            *error = AfxErrnoToWSAError(errno);
            ::close(s);
            return INVALID_SOCKET;
        }
        DWORD left = INFINITE;
        if (!infinite)
        {
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            left = ms > 0 ? static_cast<DWORD>(ms) : 0;
        }
        const int ready = waitSocket(s, POLLOUT, left);
        // Ready does not mean connected: a refused connection also ends the wait. SO_ERROR holds
        // the outcome, 0 for success.
        int failure = 0;
        socklen_t length = sizeof failure;
        if (ready == 0)
            failure = ETIMEDOUT;
        else if (ready < 0)
            failure = errno;
        else if (::getsockopt(s, SOL_SOCKET, SO_ERROR, &failure, &length) != 0)
            failure = errno;
        if (failure != 0)
        {
            *error = AfxErrnoToWSAError(failure);
            ::close(s);
            return INVALID_SOCKET;
        }
    }
    // The caller gets a blocking socket; only O_NONBLOCK is cleared and the other status flags
    // stay.
    const int flags = ::fcntl(s, F_GETFL);
    if (flags < 0 || ::fcntl(s, F_SETFL, flags & ~O_NONBLOCK) != 0)
    {
        *error = AfxErrnoToWSAError(errno);
        ::close(s);
        return INVALID_SOCKET;
    }
    return s;
}
} // namespace

int AfxErrnoToWSAError(int err)
{
    switch (err)
    {
    case 0:
        return 0;
    case EINTR:
        return WSAEINTR;
    case EBADF:
        return WSAEBADF;
    case EACCES:
    case EPERM:
        return WSAEACCES;
    case EFAULT:
        return WSAEFAULT;
    case EINVAL:
        return WSAEINVAL;
    case EMFILE:
    case ENFILE:
        return WSAEMFILE;
    // On Linux EWOULDBLOCK is the same number, so a case of its own would not compile.
    case EAGAIN:
        return WSAEWOULDBLOCK;
    case EINPROGRESS:
        return WSAEINPROGRESS;
    case EALREADY:
        return WSAEALREADY;
    case ENOTSOCK:
        return WSAENOTSOCK;
    case EDESTADDRREQ:
        return WSAEDESTADDRREQ;
    case EMSGSIZE:
        return WSAEMSGSIZE;
    case EPROTOTYPE:
        return WSAEPROTOTYPE;
    case ENOPROTOOPT:
        return WSAENOPROTOOPT;
    case EPROTONOSUPPORT:
        return WSAEPROTONOSUPPORT;
    case ESOCKTNOSUPPORT:
        return WSAESOCKTNOSUPPORT;
    case EOPNOTSUPP:
        return WSAEOPNOTSUPP;
    case EPFNOSUPPORT:
        return WSAEPFNOSUPPORT;
    case EAFNOSUPPORT:
        return WSAEAFNOSUPPORT;
    case EADDRINUSE:
        return WSAEADDRINUSE;
    case EADDRNOTAVAIL:
        return WSAEADDRNOTAVAIL;
    case ENETDOWN:
        return WSAENETDOWN;
    case ENETUNREACH:
        return WSAENETUNREACH;
    case ENETRESET:
        return WSAENETRESET;
    case ECONNABORTED:
        return WSAECONNABORTED;
    case ECONNRESET:
    case EPIPE: // the peer is gone; WinSock reports that as a reset connection
        return WSAECONNRESET;
    case ENOBUFS:
    case ENOMEM:
        return WSAENOBUFS;
    case EISCONN:
        return WSAEISCONN;
    case ENOTCONN:
        return WSAENOTCONN;
    case ESHUTDOWN:
        return WSAESHUTDOWN;
    case ETOOMANYREFS:
        return WSAETOOMANYREFS;
    case ETIMEDOUT:
        return WSAETIMEDOUT;
    case ECONNREFUSED:
        return WSAECONNREFUSED;
    case ELOOP:
        return WSAELOOP;
    case ENAMETOOLONG:
        return WSAENAMETOOLONG;
    case EHOSTDOWN:
        return WSAEHOSTDOWN;
    case EHOSTUNREACH:
        return WSAEHOSTUNREACH;
    default:
        // Any errno without a counterpart ends here, for example ENOENT.
        return WSASYSCALLFAILURE;
    }
}

int WSAGetLastError()
{
    // After WSASetLastError(WSAETIMEDOUT) this gives 10060; if a recv then fails with ECONNRESET,
    // errno no longer holds the mark and the result is 10054.
    return errno == kWsaErrorMark ? t_wsaError : AfxErrnoToWSAError(errno);
}

void WSASetLastError(int iError)
{
    t_wsaError = iError;
    errno = kWsaErrorMark;
    SetLastError(static_cast<DWORD>(iError));
}

int WSAStartup(WORD wVersionRequested, LPWSADATA lpWSAData)
{
    if (!lpWSAData)
        return WSAEFAULT;
    const BYTE major = LOBYTE(wVersionRequested);
    const BYTE minor = HIBYTE(wVersionRequested);
    // Zeroing also ends both strings: the buffers are one byte longer than the lengths given to
    // strncpy.
    std::memset(lpWSAData, 0, sizeof *lpWSAData);
    lpWSAData->wHighVersion = MAKEWORD(2, 2);
    // The low byte is the major version. A request for 1.1 is echoed as 1.1, one for 3.0 is
    // answered with 2.2.
    lpWSAData->wVersion = (major > 2 || (major == 2 && minor > 2)) ? MAKEWORD(2, 2) : wVersionRequested;
    std::strncpy(lpWSAData->szDescription, "TarvikSQL sockets over BSD sockets", WSADESCRIPTION_LEN);
    std::strncpy(lpWSAData->szSystemStatus, "Running", WSASYS_STATUS_LEN);
    // A refused version leaves the structure filled but is not counted, so it needs no WSACleanup.
    if (major < 1 || (major == 1 && minor < 1))
        return WSAVERNOTSUPPORTED;

    std::lock_guard<std::mutex> guard(g_startupLock);
    if (g_startupCount++ == 0)
    {
        struct sigaction current;
        if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            ::signal(SIGPIPE, SIG_IGN);
    }
    return 0;
}

int WSACleanup()
{
    std::lock_guard<std::mutex> guard(g_startupLock);
    if (g_startupCount == 0)
    {
        WSASetLastError(WSANOTINITIALISED);
        return SOCKET_ERROR;
    }
    // The SIGPIPE setting stays as it is, even when the count returns to 0.
    --g_startupCount;
    return 0;
}

int closesocket(SOCKET s)
{
    // close() alone leaves a recv or poll that another thread is blocked in waiting forever;
    // shutting the connection down first ends them, as closing a socket does on Windows (that is
    // how a running request gets cancelled). Fails harmlessly on sockets that are not connected.
    ::shutdown(s, SHUT_RDWR);
    // shutdown may leave ENOTCONN in errno although close succeeds, so read the error only after
    // SOCKET_ERROR.
    return ::close(s) == 0 ? 0 : SOCKET_ERROR;
}

int ioctlsocket(SOCKET s, long cmd, u_long* argp)
{
    if (!argp)
    {
        WSASetLastError(WSAEFAULT);
        return SOCKET_ERROR;
    }
    if (static_cast<unsigned long>(cmd) == static_cast<unsigned long>(FIONBIO))
    {
        const int flags = ::fcntl(s, F_GETFL);
        if (flags < 0)
            return SOCKET_ERROR;
        const int wanted = *argp ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
        return ::fcntl(s, F_SETFL, wanted) == 0 ? 0 : SOCKET_ERROR;
    }
    if (static_cast<unsigned long>(cmd) == static_cast<unsigned long>(FIONREAD))
    {
        // The request stores an int, so it goes through a local one, whatever the width of u_long.
        int available = 0;
        if (::ioctl(s, FIONREAD, &available) != 0)
            return SOCKET_ERROR;
        *argp = static_cast<u_long>(available);
        return 0;
    }
    WSASetLastError(WSAEINVAL);
    return SOCKET_ERROR;
}

SOCKET AfxSocketConnect(LPCTSTR lpszHost, UINT nPort, DWORD dwTimeoutMs, int* pWsaError)
{
    int error = 0;
    auto fail = [&](int code)
    {
        WSASetLastError(code);
        if (pWsaError)
            *pWsaError = code;
        return INVALID_SOCKET;
    };
    if (!lpszHost || !*lpszHost || nPort == 0 || nPort > 65535)
        return fail(WSAEINVAL);

    // Both IPv4 and IPv6 are asked for. Naming the stream type avoids repeated entries for other
    // socket types, and AI_NUMERICSERV keeps the port text from being looked up as a service name.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* addresses = nullptr;
    const int rc = ::getaddrinfo(lpszHost, std::to_string(nPort).c_str(), &hints, &addresses);
    if (rc != 0)
        return fail(resolverErrorToWsa(rc));

    const bool infinite = dwTimeoutMs == INFINITE;
    // Starts after the name lookup and is shared by all addresses: with 3000 ms, a first address
    // that refuses after 200 ms leaves 2800 ms for the next.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(infinite ? 0 : dwTimeoutMs);
    SOCKET s = INVALID_SOCKET;
    error = WSAHOST_NOT_FOUND;
    for (const addrinfo* address = addresses; address && s == INVALID_SOCKET; address = address->ai_next)
    {
        // The first address is tried even with a time-out of 0.
        if (!infinite && address != addresses && Clock::now() >= deadline)
            break; // the time-out was spent on the addresses before; keep their error
        s = connectOne(*address, infinite, deadline, &error);
    }
    ::freeaddrinfo(addresses);
    if (s == INVALID_SOCKET)
        return fail(error);
    if (pWsaError)
        *pWsaError = 0;
    return s;
}

int AfxSocketWaitReadable(SOCKET s, DWORD dwTimeoutMs)
{
    return waitSocketReporting(s, POLLIN, dwTimeoutMs);
}

int AfxSocketWaitWritable(SOCKET s, DWORD dwTimeoutMs)
{
    return waitSocketReporting(s, POLLOUT, dwTimeoutMs);
}
