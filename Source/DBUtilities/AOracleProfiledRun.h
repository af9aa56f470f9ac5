// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle helpers: AOracleProfiledRun, a profiled run of one statement as the debugger thread
// (CUIThreadOracleDebugger) sees it when the profiler is on: Start runs the statement and returns
// when it has ended; Stop breaks it off from any thread meanwhile. The run is made by the maker
// the profiler (Profiler/AOracleProfiler) installs when the program is loaded; without one none
// is made. The destructor of a run waits for what it started.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <memory>

class AOracleConnection;
class AResultViewServices;

class AOracleProfiledRun
{
public:
    // bRecord: book the positions (the profiler switch); nWatchdog: the editor's watchdog.
    using Maker = std::unique_ptr<AOracleProfiledRun> (*)(int bRecord, int nWatchdog);

    virtual ~AOracleProfiledRun();

    // Installs the maker of runs (null: none).
    static void SetMaker(Maker pfnMake);
    // A new run; null without a maker.
    static std::unique_ptr<AOracleProfiledRun> Create(int bRecord, int nWatchdog);

    // The profiled run on the connection, its output lines and messages carried to the result
    // view's thread; FALSE only when the debug session could not be started.
    virtual BOOL Start(AOracleConnection* pConnection, const CString& statement,
                       AResultViewServices* pGridView) = 0;
    // Breaks the running statement off (any thread); Start then ends as after a failed statement.
    virtual void Stop() = 0;
};
