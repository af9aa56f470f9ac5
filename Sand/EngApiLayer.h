// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the API functions behind the exports and the extension table, the common frame
// of every call (first-call initialisation, API trace, extension hooks) and the request executor
// that locks the session, handles transaction and session statements locally, manages query
// records and hands the rest to the dispatcher.
#pragma once

#include "EngApi.h"
#include "QueryValues.h"
#include "Sqlda.h"

#include <cstdint>

// Fetch directions.
enum
{
    NUCLEUS_FETCH_NEXT = 0,
    NUCLEUS_FETCH_POSITION = 1,
};

int32_t EngApiLogin(ENGAPICA* context, NETINFO* netinfo, int32_t timeout, int* cancel);
int32_t EngApiLogout(ENGAPICA* context);
int32_t EngApiCommand(ENGAPICA* context, char* statement);
int32_t EngApiPrepare(ENGAPICA* context, char* statement);
int32_t EngApiDescribeColumns(ENGAPICA* context, int32_t query, SQLDA* sqlda);
int32_t EngApiFetch(ENGAPICA* context, int32_t query, SQLDA* sqlda, int32_t direction, int64_t row,
                    int32_t rows);
int32_t EngApiQend(ENGAPICA* context, int32_t query);
int32_t EngApiCommit(ENGAPICA* context);
int32_t EngApiRollback(ENGAPICA* context);

namespace sand
{
// Opens the traces and loads the extensions, once per process.
void InitLibrary();
// Back to the uninitialised state: traces closed, hooks forgotten (for tests that start over).
void ResetLibrary();
// The common step of every call: the kept input fields, the hooks, the executor.
int RunRequest(ENGAPICA* context, QueryValues* record);
// The request executor.
int ExecuteRequest(ENGAPICA* context, QueryValues* record);
} // namespace sand
