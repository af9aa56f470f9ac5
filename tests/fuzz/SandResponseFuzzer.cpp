// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the Sand library's response decoder: the input is what a server answers to one
// request (a fetch into a small buffer, a block fetch, a describe, diagnostics, a statement). It
// is decoded as the dispatcher decodes a received packet, without a socket, and fetched rows are
// then converted into a caller's SQLDA as the fetch does.
//
// Input: byte 0 picks the request (bits 0-2) and the session (bit 3 protocol 2 instead of 3,
// bit 4 big-endian, bit 5 integer width 4, bit 6 an SSA server, bit 7 decryption on); byte 1
// picks the date and time pictures; the rest is the packet after its 10-byte header.
#include "Sand/NucleusQuery.h"
#include "Sand/NucleusSession.h"
#include "Sand/QueryValues.h"
#include "Sand/RequestDispatcher.h"
#include "Sand/Sqlda.h"

#include <cstdint>
#include <cstring>
#include <vector>

using namespace sand;

namespace
{
// Rows the query's buffer holds: a response must never bring more into it.
constexpr int kBufferRows = 4;

struct Column
{
    int type;
    int length;
};

// One column of every type the wire knows, with lengths that keep the arrays small.
const Column kColumns[] = {
    {NUCLEUS_TYPE_SMALLINT, 2},     {NUCLEUS_TYPE_INTEGER, 4}, {NUCLEUS_TYPE_DOUBLE, 8},
    {NUCLEUS_TYPE_DATE, 12},        {NUCLEUS_TYPE_CHAR, 7},    {NUCLEUS_TYPE_TIME, 12},
    {NUCLEUS_TYPE_DECIMAL, 0x0702}, {NUCLEUS_TYPE_VARCHAR, 9}, {NUCLEUS_TYPE_TIMESTAMP, 28},
    {NUCLEUS_TYPE_REAL, 4},         {NUCLEUS_TYPE_BIGINT, 8},  {NUCLEUS_TYPE_BINARY, 5},
    {NUCLEUS_TYPE_BLOB, 16},        {NUCLEUS_TYPE_NULL, 0},    {NUCLEUS_TYPE_DECIMAL, 0x0303},
};
constexpr int kColumnCount = static_cast<int>(sizeof kColumns / sizeof kColumns[0]);

const char* const kDatePictures[] = {nullptr, "dd month yyyy", "yy/mm/dd weekday", "ddd.yyyy"};
const char* const kTimePictures[] = {nullptr, "hh:mm:ss am", "hh.mm", "mm ss"};

// An SQLDA whose entries own value arrays of exactly rows elements (so that a write past them
// is seen), released by the destructor.
struct OwnedSqlda
{
    OwnedSqlda(int entries, int rows, bool charTargets) : sqlda(NewSqlda(entries))
    {
        sqlda->sqld = entries;
        for (int i = 0; i < entries; ++i)
        {
            SQLVAR& v = sqlda->sqlvar[i];
            v.sqltype = charTargets ? NUCLEUS_TYPE_CHAR : kColumns[i % kColumnCount].type;
            v.sqllen = charTargets ? 64 : kColumns[i % kColumnCount].length;
            const int size = ElementSize(v.sqltype, v.sqllen);
            arrays.emplace_back(static_cast<size_t>(size > 0 ? size : 0) * rows);
            indicators.emplace_back(static_cast<size_t>(rows));
            v.sqldata = arrays.back().empty() ? nullptr : arrays.back().data();
            v.sqlind = indicators.back().empty() ? nullptr : indicators.back().data();
        }
    }
    ~OwnedSqlda() { Release(sqlda); }
    OwnedSqlda(const OwnedSqlda&) = delete;
    OwnedSqlda& operator=(const OwnedSqlda&) = delete;

    SQLDA* sqlda;
    std::vector<std::vector<unsigned char>> arrays;
    std::vector<std::vector<int32_t>> indicators;
};

// Converts the rows a fetch brought into a caller's row, in the column types and as text.
void ConvertRows(ENGAPICA* ca, const NucleusSession& session, const SQLDA* columns, int rows)
{
    OwnedSqlda same(kColumnCount, 1, false);
    OwnedSqlda text(kColumnCount, 1, true);
    for (int r = 0; r < rows; ++r)
        for (OwnedSqlda* target : {&same, &text})
        {
            const RowSource source{columns, r, false, r + 1, &session.datePicture, &session.timePicture};
            ConvertRowValues(ca, source, target->sqlda, 0);
        }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int choice = data[0];
    const int pictures = data[1];
    data += 2;
    size -= 2;

    NucleusSession session{};
    session.socket = -1;
    session.protocolVersion = (choice & 0x08) ? 2 : 3;
    session.bigEndian = (choice & 0x10) ? 1 : 0;
    session.integerWidth = (choice & 0x20) ? 4 : 8;
    session.serverKind = (choice & 0x40) ? NUCLEUS_SERVER_SSA : NUCLEUS_SERVER_NUCLEUS;
    session.decryption = (choice & 0x80) ? 1 : 0;
    session.major = 4;
    std::strcpy(session.catalog, "DB");
    ParseDatePicture(&session.datePicture, kDatePictures[pictures & 3]);
    ParseTimePicture(&session.timePicture, kTimePictures[(pictures >> 2) & 3]);

    // The packet as the transport leaves it in the buffer: header first, payload at offset 10.
    const int packetLength = static_cast<int>(size) + 10;
    std::vector<unsigned char> buffer(static_cast<size_t>(packetLength));
    if (size > 0)
        std::memcpy(buffer.data() + 10, data, size);
    session.buffer = buffer.data();
    session.bufferSize = packetLength;

    OwnedSqlda columns(kColumnCount, kBufferRows, false);
    NucleusQuery query{};
    query.serverNumber = 1;
    query.rowsPerBuffer = kBufferRows;
    query.columns = columns.sqlda;
    OwnedSqlda described(3, 0, false);
    std::vector<intptr_t> diagnostics(2 * kDiagnosticEntries);

    QueryValues record{};
    NucleusQuery* forQuery = &query;
    switch (choice & 7)
    {
    case 0:
        record.Command = NUCLEUS_API_FETCH;
        record.sqlda1 = columns.sqlda;
        columns.sqlda->sqlrows = 1;
        break;
    case 1:
        record.Command = NUCLEUS_API_MOVEFETCH;
        record.Integer1 = 100;
        record.Integer64 = 100;
        record.sqlda1 = columns.sqlda;
        columns.sqlda->sqlrows = 1;
        break;
    case 2:
        record.Command = NUCLEUS_API_BLOCKFETCH;
        record.Integer1 = kBufferRows;
        record.sqlda2 = columns.sqlda;
        columns.sqlda->sqlrows = kBufferRows;
        break;
    case 3:
        record.Command = NUCLEUS_API_DESCRIBECOLUMNS;
        record.sqlda1 = described.sqlda;
        break;
    case 4:
        record.Command = NUCLEUS_API_DCDESCRIBE;
        record.sqlda1 = described.sqlda;
        break;
    case 5:
        record.Command = NUCLEUS_API_PREPAREVAR;
        record.szString1 = "SELECT * FROM T WHERE A = ?";
        record.sqlda1 = described.sqlda;
        break;
    case 6:
        record.Command = NUCLEUS_API_SQLSTATES;
        record.Data1 = diagnostics.data();
        record.cbData1 = static_cast<int32_t>(diagnostics.size() * sizeof(intptr_t));
        forQuery = nullptr;
        break;
    default:
        record.Command = NUCLEUS_API_COMMAND;
        record.szString1 = "SELECT * FROM T";
        break;
    }
    ENGAPICA ca{};
    // The direction words as the dispatcher sets them; a command an SSA server does not take is
    // decoded as a Nucleus server's answer.
    if (checkRequest(&ca, &session, &record) != 0)
    {
        session.serverKind = NUCLEUS_SERVER_NUCLEUS;
        if (checkRequest(&ca, &session, &record) != 0)
            return 0;
    }
    ServerStateWords words{};
    const int consumed = unpackResponse(&ca, &session, forQuery, &record, packetLength, &words);
    const bool fetch = record.Command == NUCLEUS_API_FETCH || record.Command == NUCLEUS_API_MOVEFETCH ||
                       record.Command == NUCLEUS_API_BLOCKFETCH;
    if (consumed == packetLength && fetch && record.Retcode >= 0 && record.Retcode != 100)
    {
        // As the fetch does: never more rows than were asked for.
        const int asked = record.Command == NUCLEUS_API_BLOCKFETCH ? kBufferRows : 1;
        const int rows = columns.sqlda->sqlrows < asked ? columns.sqlda->sqlrows : asked;
        ConvertRows(&ca, session, columns.sqlda, rows);
    }
    return 0;
}
