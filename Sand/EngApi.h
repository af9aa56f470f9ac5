// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the records that cross the library's exported interface, ENGAPICA (the call
// context) and NETINFO (the connection description). The program allocates, zero-fills and owns
// them; the library only writes into them. Plain C structs.
//
// ENGAPICA (616 bytes, no pointers, same on every build):
//   0 Receipt, 4 bIndexColumn, 8 bMetadata, 12 nAutocommit, 16 nAutorefresh, 20 nAccessMode,
//   24 nIsolationLevel, 28 nTransactionValue (int32), 32 MaxRows, 40 nRows (int64), 48 nColumns,
//   52 nParameters (int32), 56 szMessage[32], 88 szError[513], 601 szState[6], 607 padding,
//   608 nStatementKind, 612 reserved.
// NETINFO: 0 szConnection, 129 szCatalog, 258 szUID, 387 szPassword (char[129] each), 516 szHost
//   [257], 776 Port, 780 Socket, 784 szServer[257], 1044 ServerType, 1048 ServerVersion[4] (int32),
//   then two pointers at 1064. A 32-bit build has 4-byte pointers and the rest at 1072 (Timezone),
//   1076 (DatePicture) and 1208 (TimePicture), 1316 bytes in all; on 64-bit Linux the pointers are
//   8 bytes and naturally aligned, so Timezone sits at 1080, DatePicture at 1084, TimePicture at
//   1216 and the record takes 1328 bytes.
#pragma once

#include "NucPicture.h"
#include "Sqlda.h"

#include <cstddef>
#include <cstdint>

// ServerType values of NETINFO
enum
{
    NUCLEUS_SERVER_NUCLEUS = 1,
    NUCLEUS_SERVER_OCTOPUS = 2,
    NUCLEUS_SERVER_CLIENTNUCLEUS = 3,
    NUCLEUS_SERVER_SSA = 4,
    NUCLEUS_SERVER_CLIENTSSA = 5,
};

typedef struct ENGAPICA
{
    int32_t Receipt;           // session handle: written by login, passed by every later call
    int32_t bIndexColumn;      // non-zero: queries opened with this context get the ".index." column
    int32_t bMetadata;         // carried unchanged; no request reads it
    int32_t nAutocommit;       // 1 on, 2 off; 0 when the call found no session
    int32_t nAutorefresh;      // 1 off, 2 commit, 3 rollback; 0 when the call found no session
    int32_t nAccessMode;       // server state word A
    int32_t nIsolationLevel;   // server state word B
    int32_t nTransactionValue; // server state word C
    int64_t MaxRows;           // row limit for COMMAND; 0 or negative: none
    int64_t nRows;             // row count, suggested fetch-buffer rows after a describe, or -1
    int32_t nColumns;          // result columns, ".index." included
    int32_t nParameters;       // parameters
    char szMessage[32];        // short message of the last reply
    char szError[513];         // message text
    char szState[6];           // SQLSTATE
    char cPadding;
    int32_t nStatementKind; // kind of the last COMMAND; 0 for other calls
    int32_t nReserved;
} ENGAPICA;

static_assert(offsetof(ENGAPICA, MaxRows) == 32, "ENGAPICA layout");
static_assert(offsetof(ENGAPICA, nColumns) == 48, "ENGAPICA layout");
static_assert(offsetof(ENGAPICA, szMessage) == 56, "ENGAPICA layout");
static_assert(offsetof(ENGAPICA, szError) == 88, "ENGAPICA layout");
static_assert(offsetof(ENGAPICA, szState) == 601, "ENGAPICA layout");
static_assert(offsetof(ENGAPICA, nStatementKind) == 608, "ENGAPICA layout");
static_assert(sizeof(ENGAPICA) == 616, "ENGAPICA layout");

typedef struct NETINFO
{
    char szConnection[129]; // names the configuration section "CONNECTION %s"
    char szCatalog[129];
    char szUID[129];
    char szPassword[129]; // returned as zero bytes
    char szHost[257];     // empty: taken from the configuration
    char cPadding1[3];
    int32_t Port;   // 0: taken from the configuration
    int32_t Socket; // socket of the session
    char szServer[257];
    char cPadding2[3];
    int32_t ServerType;         // NUCLEUS_SERVER_*
    int32_t ServerVersion[4];   // major, minor, revision, build
    const char* pszDatePicture; // the caller's picture text or null; kept when filled back
    const char* pszTimePicture;
    int32_t Timezone;             // 0: taken from the configuration
    NUC_DATE_PICTURE DatePicture; // the compiled pictures in use
    NUC_TIME_PICTURE TimePicture;
} NETINFO;

static_assert(offsetof(NETINFO, szHost) == 516, "NETINFO layout");
static_assert(offsetof(NETINFO, Port) == 776, "NETINFO layout");
static_assert(offsetof(NETINFO, szServer) == 784, "NETINFO layout");
static_assert(offsetof(NETINFO, ServerType) == 1044, "NETINFO layout");
static_assert(offsetof(NETINFO, ServerVersion) == 1048, "NETINFO layout");
static_assert(offsetof(NETINFO, pszDatePicture) == 1064, "NETINFO layout");
static_assert(offsetof(NETINFO, DatePicture) == 1064 + 2 * sizeof(void*) + 4, "NETINFO layout");
