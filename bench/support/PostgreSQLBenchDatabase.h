// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark support: the start of a benchmark on the kit's PostgreSQL test server (the DB2, NORQ
// and PostgreSQL tree benchmarks read their catalogues there): without the server it says how to
// run the benchmark under testing/servers/with-test-servers, else it makes a database of its own.
#pragma once

#include "PostgreSQLTestDatabase.h"
#include "TestServerEnv.h"

#include <cstdio>
#include <optional>

namespace tarvik::bench
{
// 0 with db made; 2 without the kit's server, 1 when the database cannot be made (each said on
// standard error under the benchmark's name).
inline int OpenPostgreSQLBenchDatabase(const char* pszBench, const char* pszProgram,
                                       std::optional<tarvik::test::PostgreSQLTestDatabase>& db)
{
    const tarvik::test::TestServerEnv env("postgresql");
    if (!env.IsValid())
    {
        std::fprintf(stderr,
                     "%s: no PostgreSQL test server; run it as\n"
                     "  testing/servers/with-test-servers postgresql %s\n",
                     pszBench, pszProgram);
        return 2;
    }
    db.emplace();
    if (!db->IsValid())
    {
        std::fprintf(stderr, "%s: %s\n", pszBench, db->Error().c_str());
        return 1;
    }
    return 0;
}
} // namespace tarvik::bench
