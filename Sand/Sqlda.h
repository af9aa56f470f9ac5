// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the SQLDA descriptor through which callers learn a statement's columns and
// parameters and receive fetched values, its type codes and element sizes, and the copy of a
// description and conversion of one fetched row into the caller's descriptor. The program
// allocates SQLDA records and reads them directly, so the layout below is binding.
//
// Layout: a 16-byte header (sqlrows, sqln, sqld, notice flags: four int32) followed by sqln
// entries of type sqlvar: six names of 129 characters (catalog, domain, schema, table, column,
// result name; 774 bytes), two bytes of padding, sqldomainid, sqlcollation, sqltype, sqllen,
// sqlflags (int32 each, from offset 776), then the pointers sqlind and sqldata. A 32-bit build
// has the pointers at 796 and 800 (804 bytes per entry); on 64-bit Linux pointers are 8 bytes and
// naturally aligned, so they sit at 800 and 808 and an entry takes 816 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "NucPicture.h"

// Type codes and their element layouts in sqldata (one element per row).
enum
{
    NUCLEUS_TYPE_NULL = 0,       // no value; every row is NULL
    NUCLEUS_TYPE_SMALLINT = 1,   // int16
    NUCLEUS_TYPE_INTEGER = 2,    // int32
    NUCLEUS_TYPE_DOUBLE = 3,     // double
    NUCLEUS_TYPE_DATE = 4,       // year, month, day: int32 each
    NUCLEUS_TYPE_CHAR = 6,       // sqllen characters, blank padded, no terminator
    NUCLEUS_TYPE_TIME = 7,       // hour, minute, second: int32 each
    NUCLEUS_TYPE_DECIMAL = 8,    // the number as text; precision + 2 bytes (+ 3 when precision = scale)
    NUCLEUS_TYPE_VARCHAR = 9,    // int32 length, characters; 4 + sqllen rounded up to 4
    NUCLEUS_TYPE_TIMESTAMP = 11, // year, month, day, hour, minute, second, microseconds: int32 each
    NUCLEUS_TYPE_REAL = 15,      // float
    NUCLEUS_TYPE_BIGINT = 21,    // int64
    NUCLEUS_TYPE_BINARY = 22,    // sqllen bytes
    NUCLEUS_TYPE_BLOB = 23,      // as VARCHAR, with bytes
};

// sqlflags bits
enum
{
    NUCLEUS_FLAG_NULLABLE = 1,
    NUCLEUS_FLAG_UPDATABLE = 2,
    NUCLEUS_FLAG_SEARCHABLE = 4,
    NUCLEUS_FLAG_REFERENCE = 8,
    NUCLEUS_FLAG_HASDEFAULT = 16,
};

// For DECIMAL, sqllen holds the precision in bits 8-15 and the scale in bits 0-7.
#define NUCLEUS_DECIMAL_PRECISION(sqllen) (((sqllen) >> 8) & 0xFF)
#define NUCLEUS_DECIMAL_SCALE(sqllen) ((sqllen)&0xFF)

typedef struct sqlvar
{
    char sqlcatalog[129];
    char sqldomain[129];
    char sqlschema[129];
    char sqltable[129];
    char sqlcolumn[129];
    char sqlname[129];
    int32_t sqldomainid;
    int32_t sqlcollation;
    int32_t sqltype;
    int32_t sqllen;
    int32_t sqlflags;
    int32_t* sqlind; // one indicator per row: -1 NULL, 0 a value
    void* sqldata;   // one element per row
} SQLVAR;

typedef struct SQLDA
{
    int32_t sqlrows;      // rows held in the value arrays
    int32_t sqln;         // entries allocated behind the header
    int32_t sqld;         // entries in use
    int32_t nNoticeFlags; // from the server's notices: 2 for 0x20, plus 1 for 0x40
    struct sqlvar sqlvar[1];
} SQLDA;

static_assert(offsetof(SQLVAR, sqldomainid) == 776, "sqlvar layout");
static_assert(offsetof(SQLVAR, sqlflags) == 792, "sqlvar layout");
static_assert(offsetof(SQLDA, sqlvar) == 16, "SQLDA header layout");

// Bytes of an SQLDA with n entries (at least one).
#define SQLDA_SIZE(n) (offsetof(SQLDA, sqlvar) + ((n) > 0 ? (n) : 1) * sizeof(SQLVAR))

struct ENGAPICA;
struct NucleusSession;

namespace sand
{
// A zero-filled SQLDA with sqln = n and room for at least one entry; nullptr when memory runs
// out. Free it with Release (SandOs.h).
SQLDA* NewSqlda(int n);
// Bytes of one element of the type; -1 for a code that is not a type.
int ElementSize(int sqltype, int sqllen);
// The trace name of a type code ("NUCLEUS_TYPE_INTEGER" ...), "UNKNOWN" for other codes.
const char* TypeName(int sqltype);

// Copies a description (source may be absent: no description) into target and returns the number
// of entries target now describes. With target absent, or with its sqln 0 or less, nothing is
// copied and the result is the number of entries a full description needs. bookmarks: the query
// carries the leading ".index." column.
int CopyDescription(const SQLDA* source, SQLDA* target, bool bookmarks);

// What ConvertRowValues needs of the query and the session besides the two descriptors.
struct RowSource
{
    const SQLDA* columns; // the library's description; value arrays hold the buffered rows
    int row;              // row b within those arrays
    bool bookmarks;       // ".index." leads the caller's entries
    int64_t rowNumber;    // the row's one-based number, for the bookmark
    const NUC_DATE_PICTURE* datePicture;
    const NUC_TIME_PICTURE* timePicture;
};

// Moves one buffered row into row r of the caller's SQLDA, converting each value into the type
// the caller asked for. 0, or -10000 with the message in szError of the call context.
int ConvertRowValues(ENGAPICA* context, const RowSource& source, SQLDA* target, int r);
} // namespace sand
