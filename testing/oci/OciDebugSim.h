// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: OciDebugSim, the server side of DBMS_DEBUG as the stand-in plays it for
// the PL/SQL debugger and profiler (Debian has no Oracle server). One target session (the one
// that ran DEBUG_ON) runs its block as a scripted program; a second session attaches, synchronises
// and drives it with CONTINUE, sets and deletes breakpoints, reads values and the backtrace.
// OciStandIn calls it under its lock and does the waiting: a target block waits until its program
// is released (reason 25 or an abort) and SYNCHRONIZE waits until a program runs or the target
// left debug mode, both without holding the lock and both ended by OCIBreak.
//
// Script lines (after the word "debug" in the stand-in's script, OciScript.h):
//   session ID|none          what INITIALIZE returns (default "DBGSIM01"); none: an empty id
//   event REASON OWNER UNIT NAMESPACE LINE
//                            the program's next event, in order ("-" for an empty owner, unit
//                            or namespace: an anonymous block)
//   refuse LINE              set_breakpoint fails on that line (any unit)
//   value NAME CODE [TEXT]   GET_VALUE of NAME answers CODE (1 success, 2 ... 6, or the server's
//                            code) with the text; an unlisted name answers 4 (no such object)
//   backtrace TEXT           what print_backtrace gives ("\n" for a line end)
//   at N value NAME CODE [TEXT], at N backtrace TEXT
//                            the same answer once the program has reached its N-th event (from
//                            1), so that values and the stack change from stop to stop; a later
//                            line for the same N and name wins
//   busy N                   the N-th CONTINUE (from 1) waits until OCIBreak breaks it off
//                            ("held" is recorded when it begins to wait)
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct OciDebugScript
{
    struct Event
    {
        int reason = 0;
        std::string owner;
        std::string unit;
        std::string nameSpace;
        int line = 0;
    };
    struct Value
    {
        int code = 0;
        std::string text;
    };
    bool bGiven = false; // a debug line was read: blocks of a target run as its program
    bool bNoSession = false;
    std::string sessionId = "DBGSIM01";
    std::vector<Event> events;
    std::set<int> refusedLines;
    std::map<std::string, Value> values; // by the name as the block binds it
    std::string backtrace;
    int busyContinue = 0; // the CONTINUE that waits for a break; 0 none
    struct LaterValue
    {
        size_t fromEvent = 0;
        std::string name;
        Value value;
    };
    struct LaterBacktrace
    {
        size_t fromEvent = 0;
        std::string text;
    };
    std::vector<LaterValue> laterValues;         // in script order
    std::vector<LaterBacktrace> laterBacktraces; // in script order

    // The answers once nEvents events have been reached.
    Value ValueAt(const std::string& name, size_t nEvents) const;
    std::string BacktraceAt(size_t nEvents) const;

    // Reads the words after "debug"; false with a reason.
    bool ParseLine(const std::string& rest, std::string& reason);
};

class OciDebugSim
{
public:
    using Binds = std::map<unsigned, std::string>; // by placeholder position, from 1

    enum class Call
    {
        None, // not a DBMS_DEBUG call
        Initialize,
        DebugOn,
        DebugOff,
        Attach,
        Detach,
        Synchronize,
        Continue,
        Abort,
        SetBreakpoint,
        DeleteBreakpoint,
        GetValue,
        Backtrace,
        Other
    };
    static Call Classify(const std::string& statement);

    // A new script: the program starts anew, no breakpoints, no session.
    void Load(const OciDebugScript& script);

    // ---- The target session ----
    // Whether the service context runs DBMS_DEBUG as a target (DEBUG_ON, until DEBUG_OFF) and the
    // script has debug lines, so that its blocks run as the scripted program.
    bool IsTarget(const void* svc) const { return m_script.bGiven && m_targets.count(svc) != 0; }
    // A target block begins: the program waits at its start for a debugger.
    void BeginProgram();
    // The program was released (its end or an abort): the target block goes on.
    bool IsReleased() const { return !m_bRunning; }
    // The target block returned or was broken off.
    void EndProgram() { m_bRunning = false; }

    // ---- Calls ----
    // Answers a DBMS_DEBUG call of the service context: the output values go to out. A
    // SYNCHRONIZE that finds no program yet answers nothing and returns true: the caller waits
    // until CanSynchronize and calls Synchronize. A busy CONTINUE returns true too: the caller
    // waits for a break.
    bool Answer(Call call, const void* svc, const std::string& statement, const Binds& in, Binds& out);
    bool CanSynchronize() const { return m_bRunning || m_targets.empty(); }
    void Synchronize(Binds& out) const;

private:
    void Continue(const std::string& statement, Binds& out);
    void Release();
    bool AtBreakpoint(const OciDebugScript::Event& event) const;
    void Report(const OciDebugScript::Event& event, int reason, Binds& out) const;

    OciDebugScript m_script;
    std::set<const void*> m_targets;
    bool m_bRunning = false; // a target program runs and waits for the debugger
    size_t m_next = 0;       // index of the program's next event
    int m_continues = 0;
    int m_nextNumber = 1;
    struct Breakpoint
    {
        std::string owner;
        std::string unit;
        int line = 0;
    };
    std::map<int, Breakpoint> m_breakpoints; // by number
};
