// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: PlainLibpqFetch, the plain client's way a list comes from PostgreSQL: the statement
// run through libpq on a connection already open and every value of every row read. The reference
// the PostgreSQL and NORQ tree benchmarks measure a folder's expansion against.
#pragma once

#include "support/Interleaved.h"

#include <libpq-fe.h>

#include <chrono>
#include <string>

namespace tarvik::bench
{
// The rows of the statement, -1 when it failed.
inline int PlainLibpqFetch(PGconn* pConn, const char* pszStatement)
{
    static volatile size_t s_nBytes = 0; // the bytes read, so that the reads stay
    PGresult* pResult = PQexec(pConn, pszStatement);
    int nRows = -1;
    if (PQresultStatus(pResult) == PGRES_TUPLES_OK)
    {
        nRows = PQntuples(pResult);
        size_t nBytes = 0;
        for (int r = 0; r < nRows; ++r)
            for (int c = 0; c < PQnfields(pResult); ++c)
                nBytes += std::char_traits<char>::length(PQgetvalue(pResult, r, c));
        s_nBytes = nBytes;
    }
    PQclear(pResult);
    return nRows;
}

// The seconds of one PlainLibpqFetch, -1 when it failed or read other than nExpected rows.
inline double TimePlainLibpqFetch(PGconn* pConn, const char* pszStatement, int nExpected)
{
    const auto start = std::chrono::steady_clock::now();
    const int nRows = PlainLibpqFetch(pConn, pszStatement);
    const double dSeconds = Seconds(start);
    return nRows == nExpected ? dSeconds : -1;
}
} // namespace tarvik::bench
