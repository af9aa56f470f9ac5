// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: WinSock-shaped TCP client sockets over BSD sockets, for the Sand client library.
// SOCKET is the file descriptor; socket, connect, send, recv, shutdown, setsockopt (TCP_NODELAY,
// SO_KEEPALIVE), getaddrinfo and gethostname are the system's own. Errors read through
// WSAGetLastError as WSAE* codes. Send with MSG_NOSIGNAL; WSAStartup also ignores SIGPIPE for the
// process, so a peer that went away gives an error instead of ending the program.
#pragma once

#include "core/WinTypes.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

typedef int SOCKET;
#define INVALID_SOCKET (-1)
#define SOCKET_ERROR (-1)

typedef struct sockaddr SOCKADDR, *PSOCKADDR, *LPSOCKADDR;
typedef struct sockaddr_in SOCKADDR_IN, *PSOCKADDR_IN, *LPSOCKADDR_IN;
typedef struct sockaddr_in6 SOCKADDR_IN6;
typedef struct in_addr IN_ADDR;
typedef struct hostent HOSTENT, *LPHOSTENT;

#define SD_RECEIVE SHUT_RD
#define SD_SEND SHUT_WR
#define SD_BOTH SHUT_RDWR

// ---- Error codes ----------------------------------------------------------------------------------
#define WSABASEERR 10000
#define WSAEINTR 10004
#define WSAEBADF 10009
#define WSAEACCES 10013
#define WSAEFAULT 10014
#define WSAEINVAL 10022
#define WSAEMFILE 10024
#define WSAEWOULDBLOCK 10035
#define WSAEINPROGRESS 10036
#define WSAEALREADY 10037
#define WSAENOTSOCK 10038
#define WSAEDESTADDRREQ 10039
#define WSAEMSGSIZE 10040
#define WSAEPROTOTYPE 10041
#define WSAENOPROTOOPT 10042
#define WSAEPROTONOSUPPORT 10043
#define WSAESOCKTNOSUPPORT 10044
#define WSAEOPNOTSUPP 10045
#define WSAEPFNOSUPPORT 10046
#define WSAEAFNOSUPPORT 10047
#define WSAEADDRINUSE 10048
#define WSAEADDRNOTAVAIL 10049
#define WSAENETDOWN 10050
#define WSAENETUNREACH 10051
#define WSAENETRESET 10052
#define WSAECONNABORTED 10053
#define WSAECONNRESET 10054
#define WSAENOBUFS 10055
#define WSAEISCONN 10056
#define WSAENOTCONN 10057
#define WSAESHUTDOWN 10058
#define WSAETOOMANYREFS 10059
#define WSAETIMEDOUT 10060
#define WSAECONNREFUSED 10061
#define WSAELOOP 10062
#define WSAENAMETOOLONG 10063
#define WSAEHOSTDOWN 10064
#define WSAEHOSTUNREACH 10065
#define WSASYSNOTREADY 10091
#define WSAVERNOTSUPPORTED 10092
#define WSANOTINITIALISED 10093
#define WSAEDISCON 10101
#define WSASYSCALLFAILURE 10107
#define WSATYPE_NOT_FOUND 10109
#define WSAHOST_NOT_FOUND 11001
#define WSATRY_AGAIN 11002
#define WSANO_RECOVERY 11003
#define WSANO_DATA 11004

// ---- Start and end ----------------------------------------------------------------------------------
#define WSADESCRIPTION_LEN 256
#define WSASYS_STATUS_LEN 128
typedef struct WSAData
{
    WORD wVersion;
    WORD wHighVersion;
    char szDescription[WSADESCRIPTION_LEN + 1];
    char szSystemStatus[WSASYS_STATUS_LEN + 1];
    unsigned short iMaxSockets;
    unsigned short iMaxUdpDg;
    char* lpVendorInfo;
} WSADATA, *LPWSADATA;

// Fills lpWSAData (version 2.2 at most) and ignores SIGPIPE for the process unless the program
// set a handler of its own. Returns 0, or WSAVERNOTSUPPORTED for versions below 1.1, WSAEFAULT
// for a NULL lpWSAData. Sockets work without it; it is counted so WSACleanup can pair with it.
int WSAStartup(WORD wVersionRequested, LPWSADATA lpWSAData);
// 0, or SOCKET_ERROR with WSANOTINITIALISED when there was no WSAStartup left to end.
int WSACleanup();

// ---- Errors -----------------------------------------------------------------------------------------
// The calling thread's last socket error: the WSAE* code of the last failed system socket call
// (from errno), or the code the platform's socket helpers or WSASetLastError set after it.
int WSAGetLastError();
// Sets the calling thread's socket error (and its Win32 last error) to iError.
void WSASetLastError(int iError);
// The WSAE* code for a C library errno value (0 for 0).
int AfxErrnoToWSAError(int err);

// ---- Socket calls with Windows shapes -------------------------------------------------------------
// Shuts the connection down and closes the socket, so that a recv or a wait on it in another
// thread returns at once, as on Windows. 0, or SOCKET_ERROR with the error in WSAGetLastError.
int closesocket(SOCKET s);
// The Linux request numbers, so this header need not bring in <sys/ioctl.h> and its terminal macros.
#ifndef FIONREAD
#define FIONREAD 0x541B
#endif
#ifndef FIONBIO
#define FIONBIO 0x5421
#endif
// FIONBIO: *argp != 0 makes the socket non-blocking, 0 blocking. FIONREAD: *argp receives the
// number of bytes that can be read without waiting. Anything else: WSAEINVAL.
int ioctlsocket(SOCKET s, long cmd, u_long* argp);

// ---- Helpers for TCP clients ------------------------------------------------------------------------
// Resolves lpszHost (a name, an IPv4 or an IPv6 address) and connects a TCP socket to the first
// of its addresses that accepts, trying them in the resolver's order. dwTimeoutMs bounds the
// connecting over all addresses together (INFINITE: the system's own limit); the name lookup itself
// follows the resolver's time-outs. Returns a blocking socket (close-on-exec), or INVALID_SOCKET
// with the error in *pWsaError (may be NULL) and WSAGetLastError: WSAHOST_NOT_FOUND (no such
// host), WSATRY_AGAIN (resolver unreachable), WSAECONNREFUSED, WSAETIMEDOUT, WSAEHOSTUNREACH ...
// for the last address tried. Waiting serves carried calls (see KernelObjects.h).
SOCKET AfxSocketConnect(LPCTSTR lpszHost, UINT nPort, DWORD dwTimeoutMs, int* pWsaError);

// Waits until s can be read without blocking (data, end of stream or an error that recv will
// report) or dwTimeoutMs pass (INFINITE: no limit; 0: test only). Returns 1 when readable, 0 on
// time-out, SOCKET_ERROR with WSAGetLastError on failure. Serves carried calls meanwhile.
int AfxSocketWaitReadable(SOCKET s, DWORD dwTimeoutMs);
// As AfxSocketWaitReadable, for sending without blocking.
int AfxSocketWaitWritable(SOCKET s, DWORD dwTimeoutMs);
