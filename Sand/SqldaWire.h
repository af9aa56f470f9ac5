// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the wire form of SQLDA sections inside request and response payloads, for
// protocols 2 and 3 in either byte order. Used by the request packer and response unpacker.
//
// Section (numbers in the server's byte order, no alignment before it):
//   0   8 bytes   zero
//   8   int32     sqlrows
//   12  int16     N = sqln (twice sqln for DCDESCRIBE)
//   14  int16     D = sqld (0 in describe requests); read as signed in responses
//   16  N descriptors, then the value area.
// Request descriptor (8 bytes with protocol 2, 10 with protocol 3): int16 sqltype, wire length
//   (int16, or int32 with protocol 3 where BLOB sends 0), 4 bytes 0xFF when the variable has an
//   indicator array, else 0. Entries from D on are placeholders: type 6 (CHAR), length 0, 0.
// Response descriptor: describes: protocol 2 int16 type, int16 length; protocol 3 uint16 flags,
//   int16 type, int32 length; then the zero-terminated name. DCDESCRIBE: uint16 flags, int16 type,
//   int32 length, then up to five '"'-separated names (column, table column, table, schema,
//   catalog); entries from sqln on describe domains. Fetches: 4 (protocol 2) or 8 bytes and a
//   zero-terminated text, skipped.
// Value area, per variable: with an indicator array, padding to 8 (counted from the packet
//   start) and int16 indicators (one per row in rows mode, else one; a single -1 ends the
//   variable); then padding to 8 and the values: SMALLINT 2, INTEGER and REAL 4, DOUBLE and
//   BIGINT 8, DATE 6 (three int16), TIME 3 (three bytes), TIMESTAMP 12 (int16 year, five bytes,
//   one spare byte, int32 fraction), CHAR and BINARY sqllen, VARCHAR int16 length and the
//   characters (a slot of sqllen rounded up to even in rows mode, sqllen in a request row,
//   exactly the length in a response row), DECIMAL packed in precision / 2 + 1 bytes (SSA: the
//   text, precision + 2 or + 3 bytes), BLOB an integer of the server's width and the bytes.
#pragma once

#include "EngApi.h"
#include "NucleusSession.h"
#include "QueryValues.h"

namespace sand
{
// Appends a request section at *position of the session's buffer. 0, or -10000 with the message
// in szError when a caller's length does not fit its variable or the section does not fit the
// buffer (which the caller sized with sqldaSize).
int packSqlda(ENGAPICA* context, NucleusSession* session, const QueryValues* record, int control,
              const SQLDA* sqlda, int* position);
// The packet size once the section is appended at sizeSoFar (padding counted from the start).
int sqldaSize(const NucleusSession* session, const QueryValues* record, int sizeSoFar, int control,
              const SQLDA* sqlda);
// Reads a response section at *position of the session's buffer, which holds end bytes of the
// received packet. control is the request's direction word with the response's receive bits;
// rowRoom is the number of rows the SQLDA's value arrays hold, the bound of a rows-mode count
// from the wire. 0, or -10000 with "Internal error (invalid unpack size)" when the section runs
// past the packet, a length from the wire does not fit the variable it fills, or the rows do not
// fit the arrays.
int unpackSqlda(ENGAPICA* context, NucleusSession* session, const QueryValues* record, int control,
                SQLDA* sqlda, int* position, int end, int rowRoom);
} // namespace sand
