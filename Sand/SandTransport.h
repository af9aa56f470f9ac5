// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the transport below the payload: the process-wide socket layer, connecting with
// retry, time-out and cancel, the hello that fixes protocol, server kind, version, integer width
// and byte order, the 10-byte packet header and the session's growing message buffer. Login
// opens connections through it; the request dispatcher makes every exchange through it.
//
// Hello sent by the client (20 single bytes, no header): 0 protocol offered (3, 2, 1), 1 3,
//   2 4 in the first pass and 0 in the second, 3-9 0, 10 0x20 (width 4 in bits 3-7), 11 'L',
//   12 1, 13 0, 14 1, 15 1, 16-19 0.
// Hello answer: 0 protocol accepted (0 or above 3: refused), 1 server kind (low byte), 2-3 major,
//   4-5 minor, 6-7 build, 8-9 revision (two-byte numbers low byte first; byte 9 is also the kind's
//   high byte), 10 the server's integer width in bits 3-7 (4 or 8, anything else is 8), 11 'B' for
//   a big-endian server, 12-19 unused; then 16 session bytes.
// Packet header (every request and response, the server's byte order): 0 int16 protocol version,
//   2 int32 payload length (packet length - 10), 6 int32 status (0 in requests; in responses of
//   protocol 3 and later 1 means the server ended the link: the database is in exclusive mode).
#pragma once

#include "EngApi.h"
#include "NucleusSession.h"

#include <cstdint>

namespace sand
{
// Largest payload a response may announce; a longer one ends the link with -10107 before
// anything is allocated for it.
constexpr int32_t kMaxPayloadLength = 256 * 1024 * 1024;
// Bytes of a session's buffer when its connection is opened.
constexpr int32_t kInitialBufferSize = 1048576;

// ---- Sockets ----------------------------------------------------------------------------------
// Resolves the host (a dotted address is used as it stands) and connects a TCP socket with the
// no-delay and keep-alive options. 0 and the socket, or -303 (name not resolved), -302 (no socket,
// or network down), -304 (network unreachable or timed out), -305 (refused), -301 (other).
int connectSocket(int* socket, const char* host, int port);
// Sends all bytes; refuses (0) when the peer has already sent something or closed. 1 when sent.
int sendAll(int socket, const void* bytes, int length);
// 1 when exactly length bytes arrived, 0 when the peer closed first or a receive failed.
int receiveExact(int socket, void* buffer, int length);
// 1 while the connection is alive (data waiting or nothing within 100 ms), 0 when the peer has
// closed or an error occurred. Consumes nothing.
int probeSocket(int socket);
// Closes the socket and sets it to -1; 1, or 0 when the platform refuses to close.
int closeSocket(int* socket);
// 1 and the host's first address as "%03d.%03d.%03d.%03d" (out: 16 bytes), or 0.
int hostAddressText(char* out, const char* host);
// The local host name, then ":<pid>.<counter>" (that suffix at most 20 characters). out: 257 bytes.
void makeClientId(char* out);

// ---- Waiting for answers ----------------------------------------------------------------------
// Every wait for the server's answer (the hello's and each response's) watches the session's
// bounds and ends early, closing the link, when one of these applies (NucleusSession::waitEnd):
enum
{
    SAND_WAIT_TIMED_OUT = 1,   // the time-out of boundAnswers passed
    SAND_WAIT_CANCELLED = 2,   // the cancel flag of boundAnswers reads 1
    SAND_WAIT_INTERRUPTED = 3, // a logout from another thread waited the session's time-out
};
// Bounds each later wait for an answer on the session: timeoutSeconds as login takes it (0 is
// 120 seconds, negative no limit) and the caller's cancel flag (may be null; another thread may
// set it to 1). They stay until clearAnswerBounds; the flag must outlive them. The time-out is
// also kept as the session's time-out, which bounds a logout's wait (beginInterrupt).
void boundAnswers(NucleusSession* session, int timeoutSeconds, const volatile int* cancel);
void clearAnswerBounds(NucleusSession* session);
// After a failure code of openConnection or a request: -10101 with "Connection timed out" or
// "Operation was cancelled" in the context's error text when the link was closed because a wait
// timed out or was cancelled; any other code is returned as it stands.
int explainEndedWait(ENGAPICA* context, const NucleusSession* session, int code);
// Creates and closes the session's wake-up event (NewSession, and the release of the record).
// 0, or -10001 when the platform gives no event.
int openWake(NucleusSession* session);
void closeWake(NucleusSession* session);
// Called by a logout of another thread before it waits for the session. The call holding the
// session goes on and gets its full answers; but from then until endInterrupt, each wait for an
// answer ends at the latest the session's time-out after the first such logout began (never,
// without a time-out), with the link closed, so that the call returns -10106 and the logout does
// not wait for an answer that never comes. Callers serialise begin and end among themselves; the
// waits may run meanwhile. The record must stay alive.
void beginInterrupt(NucleusSession* session);
void endInterrupt(NucleusSession* session);

// ---- Connection -------------------------------------------------------------------------------
// Opens the session's connection to its host and port and agrees on the protocol. timeout 0 is
// 120 seconds, negative is no limit; cancel (may be null) stops the retry loop once it reads 1.
// The same time-out and cancel flag bound each wait for the hello's answer. sessionBytes (16
// bytes, may be null) receives the hello's session bytes. 0, or -10001 (buffer), -10101 (no
// connection, the answer timed out or the caller cancelled; the detail in the context's error
// text), -10105 (no protocol, kind or version accepted), -10106 (the link broke during the hello).
int openConnection(ENGAPICA* context, NucleusSession* session, int timeoutSeconds, const volatile int* cancel,
                   unsigned char* sessionBytes);
// Grows the buffer so that a packet of needed bytes fits; never shrinks it. 0, or -10001 with
// the buffer size set to 0.
int growBuffer(NucleusSession* session, long needed);
// Writes the header of the packet of that length built at the buffer and sends it. 1, or 0.
int sendPacket(NucleusSession* session, int packetLength);
// Receives a response into the buffer: the header, then (after growing the buffer when needed)
// the payload, within the session's answer bounds. 0 and the packet length; on failure the socket
// is closed and the result is -10104 (exclusive mode), -10106 (link severed, or the wait ended
// early: waitEnd tells why), -10107 (announced length beyond the maximum) or -10001.
int receivePacket(NucleusSession* session, int* packetLength);
// After a refused send: reads a header the server may have sent (waiting at most a second),
// closes the socket and returns -10104 for the exclusive-mode header, else -10106.
int explainRefusedSend(NucleusSession* session);
// Closes the socket and releases the buffer.
void closeConnection(NucleusSession* session);
} // namespace sand
