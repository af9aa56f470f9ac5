// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: query records (an open statement, the description of its columns and parameters
// and a buffer that holds a block of fetched rows) and the per-row fetch that refills the buffer
// from the server in blocks, also for absolute row positions. The request executor drives it.
#pragma once

#include "EngApi.h"
#include "NucleusSession.h"
#include "Sqlda.h"

#include <cstdint>

struct NucleusQuery
{
    int32_t number;       // key in the session's query list, handed to the caller (100 upwards)
    int32_t serverNumber; // the server's statement number, -1 when the server holds none
    int32_t bookmarks;    // 1: the caller's rows start with the ".index." column
    int32_t blockCap;     // largest block for older servers, 0 for none
    int32_t currentRow;   // one-based index of the last row handed out from the buffer
    int32_t rowsInBuffer; // rows that the last refill brought
    int32_t rowsPerBuffer;
    int64_t rowLimit;  // rows the result holds as far as known, -1 unknown
    int64_t position;  // number of the last buffered row; -1 not opened, -2 end with unknown limit
    SQLDA* columns;    // the library's description, with value arrays for rowsPerBuffer rows
    SQLDA* parameters; // the server's description of the parameters, or null
};

namespace sand
{
// A zeroed record (server number -1) entered into the session's query list. 0, or -10001 when
// memory runs out or the list cannot take it.
int NewQuery(NucleusSession* session, NucleusQuery** query);
// 1 and the record, or 0.
int FindQuery(NucleusSession* session, int number, NucleusQuery** query);
// Takes the record out of the list (unless inListRelease), ends the server's statement with QEND
// when it holds one, and releases everything. The QEND result, 0 when none was sent.
int FreeQuery(NucleusSession* session, NucleusQuery* query, int inListRelease);
// Releases every query of the session as FreeQuery does.
void FreeAllQueries(NucleusSession* session);
// Describes the columns (and parameters) after COMMAND or PREPARE and sizes the fetch buffer.
// 0 or a negative code.
int DescribeQuery(ENGAPICA* context, NucleusSession* session, NucleusQuery* query, int nParameters,
                  int nColumns, int64_t maxRows);
// The rows per buffer for a fetch buffer of that many bytes and a row width, bounded by bound
// rows when bound is above 0 (before the rounding to multiples of 8).
int RowsPerBuffer(int fetchBufferSize, int rowWidth, int64_t bound, bool binary);
// Delivers one row into row r of target; position 0 is the next row, above 0 an absolute row.
// 0, 100 (no more rows) or a negative code.
int FetchRow(ENGAPICA* context, NucleusSession* session, NucleusQuery* query, SQLDA* target, int r,
             int64_t position);
} // namespace sand
