// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL debugger: AOracleDebugBlock, the DBMS_DEBUG blocks the debugger's and the profiler's
// threads run on their debug connection, and the one way they run them: a cursor whose errors
// only go to the trace, placeholders bound :1, :2 ... in order, execute, close. Used by
// AOracleDebuggerDebug and AOracleProfilerDebug; no window, any thread (one call at a time per
// connection: the callers serialise).
#pragma once

#include "core/CString.h"

#include <vector>

class AOracleConnection;

class AOracleDebugBlock
{
public:
    static const char* const kAttach; // "%s": the session identifier
    static const char* const kDetach;
    static const char* const kSynchronize; // out :1 result, :2 line, :3 terminated, :4 reason
    static const char* const kStep;        // continue, stopping at every line and call
    static const char* const kRun;         // continue, stopping at breakpoints only
    static const char* const kProfile;     // continue, stopping at lines, calls and returns
    static const char* const kAbort;       // continue with abort_execution
    static const char* const kSetBreakpoint;
    static const char* const kDeleteBreakpoint;
    static const char* const kPackageValue; // GET_VALUE through the package's handle
    static const char* const kFrameValue;   // GET_VALUE in frame 0
    static const char* const kBacktrace;

    // Runs the block; values[n] is bound to placeholder n + 1: an empty text as an output of
    // 4096 blanks, any other as the input it is. Afterwards each holds what the server left in it
    // (an output the block did not set stays blank). FALSE when the block failed (the values are
    // then as the failed call left them).
    static BOOL Run(AOracleConnection* pConnection, const CString& block, std::vector<CString>& values);
    // A value as a number: leading blanks skipped, up to the first character that is not a
    // digit (a sign first is taken); blank or empty gives 0.
    static int Number(const CString& value);
    // A result code: -1 when the value is empty after trimming blanks on the right, else Number.
    static int ResultCode(const CString& value);
};
