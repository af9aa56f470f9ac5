// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: query records, their description and fetch-buffer sizing, and the per-row fetch.
#include "NucleusQuery.h"

#include "QueryValues.h"
#include "RequestDispatcher.h"

#include <algorithm>
#include <cstdio>

namespace sand
{
namespace
{
// Manages the queries of a session and hands out their rows one at a time from a buffer refilled
// by server requests. A record comes from NewQuery, DescribeQuery allocates the value arrays, and
// only then can FetchRow deliver rows; FreeQuery ends the server's statement and releases the
// memory. FetchRow and Refill share position, rowsInBuffer and currentRow: the buffer holds the
// rows from position - rowsInBuffer + 1 to position, and currentRow counts within them. A change
// to one of the three must keep the others in step.
constexpr int kInternal = -10000;

void ReleaseArrays(SQLDA* sqlda)
{
    if (!sqlda)
        return;
    // Runs over sqln, the allocated entries, not sqld, the described ones, so arrays are released
    // whatever the last describe reported.
    for (int i = 0; i < sqlda->sqln; ++i)
    {
        Release(sqlda->sqlvar[i].sqldata);
        Release(sqlda->sqlvar[i].sqlind);
        sqlda->sqlvar[i].sqldata = nullptr;
        sqlda->sqlvar[i].sqlind = nullptr;
    }
}

void ReleaseSqlda(SQLDA** sqlda)
{
    ReleaseArrays(*sqlda);
    Release(*sqlda);
    *sqlda = nullptr;
}

// Passes 1 for inListRelease, so FreeQuery does not remove entries from the list that ListClear is
// working through.
int FreeFromList(void* context, void* item, int)
{
    return FreeQuery(static_cast<NucleusSession*>(context), static_cast<NucleusQuery*>(item), 1);
}

// One describe request into the SQLDA for the query.
int Describe(ENGAPICA* context, NucleusSession* session, NucleusQuery* query, int command, SQLDA* sqlda)
{
    QueryValues request{};
    request.Command = command;
    request.sqlda1 = sqlda;
    return dispatchRequest(context, session, query, &request);
}

// Puts the message into the context, if there is one, and returns kInternal, so callers can return
// its result directly. A format without %ld ignores value.
int Fail(ENGAPICA* context, const char* format, long value)
{
    if (context)
        std::snprintf(context->szError, sizeof context->szError, format, value);
    return kInternal;
}
} // namespace

int NewQuery(NucleusSession* session, NucleusQuery** query)
{
    *query = nullptr;
    auto* record = static_cast<NucleusQuery*>(Allocate(sizeof(NucleusQuery)));
    if (!record)
        return -10001;
    // With -1 here, FreeQuery sends no QEND for a record that never got a server statement.
    record->serverNumber = -1;
    record->rowLimit = -1;
    const int number = ListAdd(session->queries, record);
    if (number < 0)
    {
        Release(record);
        return -10001;
    }
    record->number = number;
    *query = record;
    return 0;
}

int FindQuery(NucleusSession* session, int number, NucleusQuery** query)
{
    auto* record = static_cast<NucleusQuery*>(ListFind(session->queries, number));
    if (query)
        *query = record;
    return record ? 1 : 0;
}

int FreeQuery(NucleusSession* session, NucleusQuery* query, int inListRelease)
{
    if (!query)
        return 0;
    if (!inListRelease)
        ListRemove(session->queries, query->number, nullptr, nullptr);
    int result = 0;
    if (query->serverNumber >= 0)
    {
        // The request gets its own context, so a failed QEND shows only in the returned result;
        // the record is released all the same.
        ENGAPICA scratch{};
        QueryValues request{};
        request.Command = NUCLEUS_API_QEND;
        result = dispatchRequest(&scratch, session, query, &request);
        query->serverNumber = -1;
    }
    ReleaseSqlda(&query->columns);
    ReleaseSqlda(&query->parameters);
    Release(query);
    return result;
}

void FreeAllQueries(NucleusSession* session)
{
    ListClear(session->queries, FreeFromList, session);
}

int RowsPerBuffer(int fetchBufferSize, int rowWidth, int64_t bound, bool binary)
{
    const int64_t width = std::max(rowWidth, 1);
    int64_t rows = std::max<int64_t>(fetchBufferSize / width, 1);
    if (bound > 0 && bound < rows)
        rows = bound;
    // Width 4 in a buffer of 524288 bytes gives 131072 rows, cut to 65536. With width 8 exactly
    // 65536 rows fit, but the comparison is strict, so the result is 65528.
    if (rows > 65535)
        rows = 65536 * width < fetchBufferSize ? 65536 : 65528;
    else if (rows >= 2)
    {
        // Rounds up to a multiple of 8 if that stays below the buffer size, otherwise down. With
        // 524288 bytes and width 100, 5242 rows would become 5248, needing 524800 bytes, so the
        // result is 5240. A bound of 10 gives 16.
        const int64_t up = (rows + 7) / 8 * 8;
        rows = up * width < fetchBufferSize ? up : rows / 8 * 8;
    }
    // Rounding down can reach 0: 524 bytes and width 100 give 5 rows, then 0, and end as 1 here. A
    // binary column also limits the buffer to one row.
    if (binary || rows < 1)
        rows = 1;
    return static_cast<int>(rows);
}

namespace
{
// Sizes the buffer from the described columns and allocates the value arrays.
int SizeBuffer(ENGAPICA* context, NucleusSession* session, NucleusQuery* query, int64_t maxRows)
{
    SQLDA* columns = query->columns;
    long width = 0;
    bool binary = false;
    for (int i = 0; i < columns->sqld; ++i)
    {
        const int size = ElementSize(columns->sqlvar[i].sqltype, columns->sqlvar[i].sqllen);
        if (size < 0)
            return Fail(context, "Invalid server datatype (column %ld)", i + 1);
        width += size;
        binary = binary || columns->sqlvar[i].sqltype == NUCLEUS_TYPE_BINARY;
    }
    const int64_t limit = query->rowLimit;
    // The known row count replaces maxRows when it is smaller or when maxRows is 0, which means no
    // bound.
    const int64_t bound = limit >= 0 && (maxRows == 0 || maxRows > limit) ? limit : maxRows;
    const int rowWidth = static_cast<int>(std::min<long>(std::max<long>(width, 1), 0x7FFFFFFF));
    query->rowsPerBuffer = RowsPerBuffer(session->fetchBufferSize, rowWidth, bound, binary);
    for (int i = 0; i < columns->sqld; ++i)
    {
        SQLVAR& entry = columns->sqlvar[i];
        const long long size =
            static_cast<long long>(ElementSize(entry.sqltype, entry.sqllen)) * query->rowsPerBuffer;
        entry.sqlind = static_cast<int32_t*>(Allocate(4LL * query->rowsPerBuffer));
        entry.sqldata = size > 0 ? Allocate(size) : nullptr;
        // A column of size 0 has no data array by design, so only a missing array of a positive
        // size is a failure. Arrays allocated so far stay attached to the query and go with its
        // columns.
        if (!entry.sqlind || (size > 0 && !entry.sqldata))
            return -10001;
    }
    return 0;
}
} // namespace

int DescribeQuery(ENGAPICA* context, NucleusSession* session, NucleusQuery* query, int nParameters,
                  int nColumns, int64_t maxRows)
{
    if (nColumns > 0)
    {
        ReleaseSqlda(&query->columns);
        query->columns = NewSqlda(nColumns);
        if (!query->columns)
            return -10001;
        // Starting with -10002 sends the plain column request both when fullDescribe is off and
        // when DCDESCRIBE itself answers -10002. Other failures are returned.
        int result = -10002;
        if (session->fullDescribe)
            result = Describe(context, session, query, NUCLEUS_API_DCDESCRIBE, query->columns);
        if (result == -10002)
            result = Describe(context, session, query, NUCLEUS_API_DESCRIBECOLUMNS, query->columns);
        if (result < 0)
            return result;
        if (query->columns->sqld == 0)
            ReleaseSqlda(&query->columns);
        else
        {
            const int sized = SizeBuffer(context, session, query, maxRows);
            if (sized < 0)
                return sized;
        }
    }
    if (nParameters > 0)
    {
        // A parameter description with the same count is kept and not requested again, unlike the
        // columns, which are described anew on each call.
        if (query->parameters && query->parameters->sqld != nParameters)
            ReleaseSqlda(&query->parameters);
        if (!query->parameters)
        {
            query->parameters = NewSqlda(nParameters);
            if (!query->parameters)
                return -10001;
            const int result =
                Describe(context, session, query, NUCLEUS_API_DESCRIBEPARAMETERS, query->parameters);
            if (result < 0)
                return result;
            if (query->parameters->sqld == 0)
                ReleaseSqlda(&query->parameters);
        }
    }
    return 0;
}

namespace
{
int EndOfResult(NucleusQuery* q)
{
    // With a known limit, the next sequential fetch finds no rows left and returns 100 without a
    // server request, while a positioned fetch can still go back. With an unknown limit, -2 makes
    // FetchRow answer 100 itself.
    q->position = q->rowLimit < 0 ? -2 : q->rowLimit;
    q->currentRow = 0;
    q->rowsInBuffer = 0;
    return 100;
}

// The block size of a sequential refill of at most rows.
int BlockSize(NucleusSession* session, NucleusQuery* q, int64_t rows)
{
    int r = static_cast<int>(std::min<int64_t>(rows, 65535));
    const bool older =
        (session->serverKind == NUCLEUS_SERVER_NUCLEUS || session->serverKind == NUCLEUS_SERVER_OCTOPUS) &&
        session->major < 4;
    // Older servers get multiples of 8, or single rows below that, and blockCap keeps later blocks
    // from growing: after a block of 16, a request for 100 rows is rounded to 96 and then cut to
    // 16.
    if (older)
    {
        r = r / 8 * 8;
        if (r == 0)
            r = 1;
        if (q->blockCap > 0)
            r = std::min(r, q->blockCap);
        q->blockCap = r;
    }
    return r;
}

// Refills the buffer from the server. 0 with rows in the buffer, 100 at the end, or a failure.
int Refill(ENGAPICA* context, NucleusSession* session, NucleusQuery* q, int64_t p)
{
    const bool known = q->rowLimit >= 0;
    int64_t rows = q->rowsPerBuffer;
    // A positioned fetch counts the rows left from its position, not from the buffer's end: a
    // result read to its end may still be read again by position.
    const int64_t from = p > 0 ? p - 1 : q->position;
    // With a limit of 100, position 100 and p = 41, from is 40 and up to 60 rows remain.
    if (known)
        rows = std::min(rows, std::max<int64_t>(q->rowLimit - from, 0));
    if (rows <= 0)
        return EndOfResult(q);
    QueryValues request{};
    // Only a fetch that continues right after the last buffered row may use a block; a jump
    // elsewhere brings a single row with MOVEFETCH.
    const bool sequential = p == 0 || p == q->position + 1;
    const int block = sequential ? BlockSize(session, q, rows) : 1;
    int asked = 1;
    if (sequential && block > 1)
    {
        request.Command = NUCLEUS_API_BLOCKFETCH;
        request.Integer1 = block;
        request.sqlda2 = q->columns;
        q->columns->sqlrows = block;
        asked = block;
    }
    else
    {
        request.Command = sequential ? NUCLEUS_API_FETCH : NUCLEUS_API_MOVEFETCH;
        request.Integer1 = static_cast<int32_t>(p);
        request.Integer64 = p;
        request.sqlda1 = q->columns;
        q->columns->sqlrows = 1;
    }
    const int result = dispatchRequest(context, session, q, &request);
    if (result == 100)
        return EndOfResult(q);
    if (result < 0)
    {
        // Marks the cursor as not opened, so FetchRow refuses further rows while position stays
        // -1.
        q->position = -1;
        q->currentRow = 1;
        q->rowsInBuffer = 0;
        return result;
    }
    // Must come before the limit is applied below, which counts from the row before the first one
    // received.
    if (p > 0)
        q->position = p - 1;
    // Never more rows than were asked for: the buffer holds no more.
    int64_t received = std::min<int64_t>(q->columns->sqlrows, asked);
    if (known)
        received = std::min(received, q->rowLimit - q->position);
    // A success without rows is the end of the result, not a row to hand out.
    if (received <= 0)
        return EndOfResult(q);
    q->position += received;
    q->rowsInBuffer = static_cast<int32_t>(received);
    q->currentRow = 1;
    return 0;
}
} // namespace

int FetchRow(ENGAPICA* context, NucleusSession* session, NucleusQuery* q, SQLDA* target, int r, int64_t p)
{
    const int columnCount = q->columns ? q->columns->sqld + (q->bookmarks ? 1 : 0) : 0;
    target->sqlrows = 0;
    target->sqld = std::min(target->sqln, columnCount);
    if (!q->columns || q->position == -1)
        return Fail(context, "Cursor is not opened", 0);
    if (q->rowLimit < 0)
    {
        if (q->position == -2)
            return 100;
        // Without a known row count, only the row right after the buffer can be asked for by
        // number.
        if (p > 0 && p != q->position + 1)
            return -10002;
    }
    if (p > 0)
    {
        // With position 100 and 20 buffered rows, first is 80. Row 85 sets currentRow to 4, and
        // the increment below makes it 5. A row outside the buffer sets currentRow to
        // rowsInBuffer, so the increment forces a refill.
        const int64_t first = q->position - q->rowsInBuffer;
        q->currentRow = first < p && p <= q->position ? static_cast<int32_t>(p - 1 - first) : q->rowsInBuffer;
    }
    ++q->currentRow;
    if (q->currentRow > q->rowsInBuffer)
    {
        const int refilled = Refill(context, session, q, p);
        if (refilled != 0)
            return refilled;
    }
    // The row index is zero-based while the row number is absolute: in the example above, index 4
    // and row 80 + 5 = 85.
    RowSource source{q->columns,
                     q->currentRow - 1,
                     q->bookmarks != 0,
                     q->position - q->rowsInBuffer + q->currentRow,
                     &session->datePicture,
                     &session->timePicture};
    return ConvertRowValues(context, source, target, r);
}
} // namespace sand
