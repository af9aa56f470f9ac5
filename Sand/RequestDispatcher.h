// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the one way a request reaches the server. Checks the command against the
// server's kind and version, sets the direction words, sizes and packs the payload, makes one
// exchange over the transport, unpacks the response into the same record and turns the
// server's and the link's failures into the library's codes. Every layer above uses it.
//
// Payload of a request (after the 10-byte header; numbers in the server's byte order; the
// offsets are for protocol 2, protocol 3 adds 4 from Integer1's end on):
//   0 int16 4, 2 int16 QueryID, 4 int16 QueryID, 6 int16 Command, 8 Integer1 (int32; protocol 3:
//   int64, Integer64 with option bit 0 else Integer1 sign-extended), 12 int32 EngineNotices,
//   16 int16 Retcode, 18 int16 iInteger2, 20/24/28 szString1-3 present (0xFFFFFFFF or 0),
//   32/36 sqlda1-2 present, 40/44 cbData1-2, 48/52 Data1-2 present, 56 seven direction bytes
//   (strings 1-3, data 1-2, sqlda 1-2), 63 int32 Receipt, 67 two zero bytes, 69 32 bytes (zero;
//   the message text in responses), 101 the variable part: the sent strings with their zero
//   bytes, Data1 and Data2 each from the next multiple of 8, then the SQLDA sections.
// Variable part of a response: error text (zero-terminated), int16 parameters, int16 columns, a
//   zero-terminated text (skipped), int32 state value, int64 rows, int32 state code, then the
//   returned strings, data blocks (8-aligned) and SQLDA sections. The bytes consumed must equal
//   the packet length.
// SQLSTATES records (in Data1): int16, 15 zero-terminated texts, int32, 2 zero-terminated texts.
#pragma once

#include "EngApi.h"
#include "NucleusQuery.h"
#include "NucleusSession.h"
#include "QueryValues.h"

namespace sand
{
// Pointer-sized entries of one decoded SQLSTATES record in the caller's Data1 area: 0 the first
// number, 1-15 the texts, 16 the second number, 17-18 the last two texts.
constexpr int kDiagnosticEntries = 19;

// The three server state words a response reports (protocol 3).
struct ServerStateWords
{
    int a, b, c;
};

// Sends the request and unpacks its response. STATUS sends 720 bytes of Data1: its caller passes
// the settings block there. The server's result after mapping (0 or positive
// on success, 100 no more data), or a library code: -10000, -10001, -10002, -10102, -10104,
// -10105, -10106, -10107. query may be null.
int dispatchRequest(ENGAPICA* context, NucleusSession* session, NucleusQuery* query, QueryValues* record);
// The support check and the direction words. 0, -10002, -10105 or -10000 (missing item).
int checkRequest(ENGAPICA* context, NucleusSession* session, QueryValues* record);
// 0 supported, -10002 not supported, -10105 unknown server kind.
int commandSupported(const NucleusSession* session, int command);
// Packet length of the request, header included.
int requestSize(const NucleusSession* session, const QueryValues* record);
// Packs the request at the session's buffer; the packet length, or a negative code.
int packRequest(ENGAPICA* context, NucleusSession* session, NucleusQuery* query, QueryValues* record);
// Unpacks the response of packetLength bytes; the bytes consumed, or a negative code. words
// (may be null) receives the state words. The record's direction words stay the request's: the
// response's direction bytes only tell which of the items the request asked to receive came
// back. A rows-mode SQLDA takes no more rows than the request asked for (and than query's
// buffer holds when it is the query's description).
int unpackResponse(ENGAPICA* context, NucleusSession* session, NucleusQuery* query, QueryValues* record,
                   int packetLength, ServerStateWords* words);
// The command's name without prefix ("COMMAND"), or nullptr for a number outside the table.
const char* CommandName(int command);
} // namespace sand
