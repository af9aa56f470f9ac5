// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the request record that carries one request to the dispatcher and its response
// back. Field names are those the communication trace prints. Internal to the library.
#pragma once

#include "EngApi.h"

#include <cstdint>

// Direction-word bits of the optional items (ControlString1 ... ControlSqlda2).
enum
{
    NUCLEUS_CONTROL_RECEIVE = 0x01,  // received; for an SQLDA in a request: zero-filled values
    NUCLEUS_CONTROL_RECEIVE2 = 0x02, // received
    NUCLEUS_CONTROL_VALUES = 0x08,   // sent, with a value area for an SQLDA
    NUCLEUS_CONTROL_SEND = 0x10,     // sent
    NUCLEUS_CONTROL_ROWS = 0x40,     // SQLDA value area holds sqlrows rows
};

// Command numbers of requests.
enum
{
    NUCLEUS_API_QEND = 1,
    NUCLEUS_API_ROLLBACK = 2,
    NUCLEUS_API_OPEN = 3,
    NUCLEUS_API_FETCH = 4,
    NUCLEUS_API_GETRCPT = 6,
    NUCLEUS_API_COMMIT = 8,
    NUCLEUS_API_QUTRCPT = 9,
    NUCLEUS_API_CLOSE = 14,
    NUCLEUS_API_SQLSTATES = 18,
    NUCLEUS_API_STATUS = 20,
    NUCLEUS_API_COMMAND = 23,
    NUCLEUS_API_PREPARE = 25,
    NUCLEUS_API_DESCRIBECOLUMNS = 27,
    NUCLEUS_API_MOVEFETCH = 28,
    NUCLEUS_API_BLOCKFETCH = 35,
    NUCLEUS_API_DCDESCRIBE = 48,
    NUCLEUS_API_PREPAREVAR = 52,
    NUCLEUS_API_DESCRIBEPARAMETERS = 53,
    NUCLEUS_API_LOGIN = 55,
    NUCLEUS_API_LOGOUT = 56,
};

struct QueryValues
{
    int32_t QueryID;       // server query number, 10000 for none; on return the server's
    int32_t Command;       // NUCLEUS_API_*
    int32_t EngineNotices; // bits returned by the server
    int32_t Retcode;       // -10106 before packing; the server's result on return
    int32_t Integer1;
    int32_t iInteger2;
    int32_t nUnsent1[2];
    int64_t Integer64; // sent instead of Integer1 with option bit 0 (protocol 3)
    const char* szString1;
    const char* szString2;
    const char* szString3;
    int32_t nUnsent2[3];
    SQLDA* sqlda1;
    SQLDA* sqlda2;
    int32_t cbData1;
    int32_t cbData2;
    void* Data1;
    void* Data2;
    int32_t nOptions; // bit 0: Integer1 travels as Integer64
    int32_t ControlString1, ControlString2, ControlString3;
    int32_t ControlData1, ControlData2;
    int32_t ControlSqlda, ControlSqlda2;
    ENGAPICA EngApiCA;
};
