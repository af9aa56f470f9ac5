// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the lines of the API trace, written around every exported call: a one-line
// entry at level 1, banners with the call's parameters and outputs at level 2, and the SQLDA
// and NETINFO details at level 3. The password of a NETINFO is never written.
#pragma once

#include "EngApi.h"
#include "SandTrace.h"

#include <cstdint>
#include <string>

namespace sand
{
enum ApiCall
{
    API_LOGIN,
    API_LOGOUT,
    API_COMMAND,
    API_PREPARE,
    API_DESCRIBECOLUMNS,
    API_FETCH,
    API_QEND,
    API_COMMIT,
    API_ROLLBACK,
};

// The arguments of one exported call; the fields that call does not take stay empty.
struct ApiCallArgs
{
    ApiCall call;
    const ENGAPICA* engapica;
    const NETINFO* netinfo; // login
    long timeout;           // login
    const int* cancel;      // login
    const char* sql;        // command, prepare
    long query;             // describe, fetch, qend
    const SQLDA* sqlda;     // describe, fetch
    long direction;         // fetch: 0 next, 1 position
    int64_t row;            // fetch
    long rows;              // fetch
};

// Times of one traced call, kept by the caller between ApiTraceEnter and ApiTraceLeave.
struct ApiTraceCall
{
    uint64_t startMs;
};

// Sets the reference time the entry lines count from (at the library's initialisation).
void ApiTraceReset();
// Writes the entry of a call to the API trace (when on) and notes its start.
void ApiTraceEnter(SandTrace* trace, const ApiCallArgs& args, ApiTraceCall* call);
// Writes the return of a call with its result; the reference time becomes now.
void ApiTraceLeave(SandTrace* trace, const ApiCallArgs& args, const ApiTraceCall& call, long result);

// The text pieces, for the frame above and for tests.
// "Tue Dec 15 19:45:44 2026\n" of the local time now.
std::string ApiTraceTimeText();
// Parameter lines of a call; level 3 adds the NETINFO lines.
std::string ApiTraceParameterLines(const ApiCallArgs& args, int level);
// Output lines of a call that succeeded; level 3 adds the SQLDA and NETINFO lines.
std::string ApiTraceOutputLines(const ApiCallArgs& args, int level);
// The per-entry lines of an SQLDA; with values, one line per delivered row of each entry.
std::string ApiTraceSqldaLines(const SQLDA* sqlda, bool values);
// The NETINFO lines; the short form ends after the user.
std::string ApiTraceNetinfoLines(const NETINFO* netinfo, bool full);
} // namespace sand
