// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_atom_table, the compiled program (every atom, in the order the parser made
// them) and the interpreter loop that runs it on the interpreter thread in one of five modes:
//   1 run, halting at breakpoints;
//   2 run until the routine that is executing returns (halts after its end; breakpoints halt);
//   3 step into: halt before every statement except routine entries and ends, also inside
//     called routines; the further statements of the line being left run without halting;
//   4 step over: halt at the next statement of the same (or an outer) routine level that stands
//     on another line than the one the mode was given on; breakpoints inside calls halt;
//   5 run to the target line: halt before a statement of that line without running it
//     (breakpoints halt on the way); a line no statement has runs to the end, and a negative
//     target runs as mode 1.
// Modes 2, 3 and 4 halt before the first statement. Breakpoints and steps act inside a script
// function that an expression calls as well (CallFunction).
//
// A halt posts 1026 (the statement's 0-based line in wParam) through the engine's notifier, sets
// the halted flag and waits for the continue event. The host (user-interface thread) answers
// while the loop is halted: a new mode and target line, then Continue. A stop may come at any
// moment: Stop clears the current statement and sets the event; because a statement running at
// that moment names its successor afterwards, the loop also ends when the notifier reports a
// stop, which it checks between statements. The fields the two threads share (current
// statement, run mode, target line, halted flag, the atoms' breakpoint flags) are atomic; the
// continue event is a manual-reset event. An event set while no halt waits lets the next halt
// pass at once.
//
// A statement may end the run with a run-time error (EndWithError): the message is reported at
// the line of the statement executing, and nothing runs after it, also when the statement (or one
// it is nested in through script-function calls) names a successor afterwards. Calls go through
// EnterCall, which ends the run that way when the call would nest too deep.
//
// The routine depth of modes 2 and 4 counts from the halt at which the mode was given, and a
// breakpoint does not halt a second time at the statement the loop has just been halted at (when
// the host continues there in another mode).
#pragma once

#include "basic/BasicVariant.h"

#include "core/WinTypes.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

class c_atom;
class c_call_stack;
class c_engine_notifier;
class c_routine_entry_atom;

class c_atom_table
{
public:
    static constexpr int32_t kGrowthStep = 50;
    // The stack the interpreter thread is started with. A script function called from an
    // expression runs a nested loop on it, so the deepest recursion the call stack allows
    // (c_call_stack::kMaxDepth calls) fits with ordinary expressions in each call; expressions
    // nested deeply in each of many calls meet the stack check (HasStackLeft) instead.
    static constexpr SIZE_T kThreadStackSize = 8 * 1024 * 1024;
    // What a run keeps free at the bottom of its thread's stack: a host procedure, the frames of
    // a nested call and those of an expression between two checks fit in it.
    static constexpr SIZE_T kStackReserve = 256 * 1024;

    // An empty program, run mode 0 (none), no target line (-1), with its continue event. The
    // notifier may be null (nothing is posted and no stop is ever reported).
    c_atom_table(c_call_stack& callStack, c_engine_notifier* pNotifier);
    c_atom_table(const c_atom_table&) = delete;
    c_atom_table& operator=(const c_atom_table&) = delete;
    // Deletes the atoms and closes the event.
    ~c_atom_table();

    // Deletes every atom; no entry, no current statement, depth 0, run mode 0, target line -1,
    // and the continue event reset (a signal left from an earlier run does not carry over).
    void Reset();
    // Appends an atom, which the table owns from then on.
    void Append(c_atom* pAtom);
    int32_t GetCount() const { return static_cast<int32_t>(m_atoms.size()); }
    // The atom at an index from 0 to GetCount() - 1.
    c_atom* GetAt(int32_t nIndex) const { return m_atoms[static_cast<size_t>(nIndex)]; }
    // The first routine entry whose sub flag is bSub (1 sub, 0 function) and whose name equals
    // the name in its first 64 characters, without regard to letter case; null when none.
    c_routine_entry_atom* FindRoutine(const char* pszName, int bSub) const;

    // Marks the first atom, in table order, whose line is at least nLine and returns its line;
    // -1 when there is none.
    int32_t SetBreakpoint(int32_t nLine);
    // The same atom: a set breakpoint is cleared (*pnState = 0), else set (*pnState = 1); returns
    // its line, or -1 and *pnState untouched when there is none.
    int32_t ToggleBreakpoint(int32_t nLine, int32_t* pnState);

    // Where a run starts; null means the first atom.
    void SetEntry(c_atom* pAtom) { m_pEntry = pAtom; }
    c_atom* GetEntry() const { return m_pEntry; }
    // The statement that runs next; atoms set it when they execute. A program runs while one is set.
    // After EndWithError nothing is set.
    // (A release store: the loop checks for a stop before every statement, so a stop that comes
    // meanwhile is seen at the next one.)
    void SetCurrent(c_atom* pAtom)
    {
        m_pCurrent.store(m_bEnded ? nullptr : pAtom, std::memory_order_release);
    }
    c_atom* GetCurrent() const { return m_pCurrent.load(); }

    // ---- Host side ----
    void SetRunMode(int32_t nMode) { m_nRunMode.store(nMode); }
    int32_t GetRunMode() const { return m_nRunMode.load(); }
    void SetTargetLine(int32_t nLine) { m_nTargetLine.store(nLine); }
    int32_t GetTargetLine() const { return m_nTargetLine.load(); }
    // Releases a halt (or lets the next one pass at once); from now on the program is not halted.
    void Continue();
    // Ends the run: no current statement, and a halt is released. The engine sets its stop flag
    // first, so a statement executing at this moment cannot carry the run on.
    void Stop();
    bool IsRunning() const { return GetCurrent() != nullptr; }
    // True while a running program waits at a halt for the host.
    bool IsHalted() const { return IsRunning() && m_bHalted.load() != 0; }

    // ---- Interpreter thread ----
    // The whole run: mode 0 becomes 1, mode 5 with a negative target becomes 1; the run starts at
    // the entry (halting there first in modes 2, 3 and 4) and returns when no statement is left.
    void Run();
    // Runs a script function for an expression: the caller has handed the arguments to the entry
    // and pushed the call level (without return point). Runs the loop from the entry, in the
    // current mode, until the function's end names no next statement; pops the level and returns
    // a copy of the variable named like the function from it. The caller's statement then sets
    // the current statement again.
    BasicVariant CallFunction(c_routine_entry_atom* pEntry);

    // Starts a routine call: pushes a call level recording the return point (null for a call
    // made from an expression). 1 done; 0 when the call would nest more than
    // c_call_stack::kMaxDepth calls: then "recursion too deep (more than 1000 calls)." is reported
    // and the run ends (EndWithError).
    int EnterCall(c_atom* pReturnPoint);
    // Ends the run with a run-time error: the text is reported (through the notifier) at the line
    // of the statement executing, -2 (none) outside a statement; no statement runs after this
    // one, nor after those waiting for script-function calls to return. Until the next Run or
    // Reset; a run reports one such error only.
    void EndWithError(const char* pszText);
    bool IsEnded() const { return m_bEnded; }
    // The wait of input and dialog for the user's answer: the statement has reset the engine's
    // manual-reset I/O event before it asked (so an answer cannot come before the reset); this
    // waits for it without time limit and resets it again. The engine's stop sets the event as
    // well: 0 when a stop was asked (then without waiting), else 1.
    int WaitForAnswer(HANDLE hIoEvent);
    // The beep statement: asks the host for the tone and returns when it has sounded.
    void Beep(int32_t nFrequency, int32_t nMilliseconds);
    // The statement executing (the innermost one while a script function runs); null between
    // statements.
    const c_atom* GetExecuting() const { return m_pExecuting; }
    // False once the calling frame lies within kStackReserve of the bottom of the stack of the
    // thread that called Run (always true outside Run, or when the system cannot tell): the
    // expression evaluation then ends the run with "expression nested too deeply." rather than
    // exhaust the stack.
    bool HasStackLeft() const
    {
        return reinterpret_cast<ULONG_PTR>(__builtin_frame_address(0)) > m_nStackFloor;
    }

    c_call_stack& GetCallStack() { return m_callStack; }

private:
    // The current statement, or null once a stop was asked for (then also cleared).
    c_atom* Current();
    // Runs an atom.
    void Execute(c_atom* pAtom);
    // Halts before the atom until the host continues; false when the wait failed (the run then
    // ends: no current statement).
    bool Halt(c_atom* pAtom);
    // A breakpoint halts at the atom unless the loop has just been halted there.
    bool BreaksAt(const c_atom* pAtom) const;
    // The first atom at or after the line; null when none.
    c_atom* FindBreakpointAtom(int32_t nLine) const;

    // The rounds of the loop, one per mode, each starting at the current statement.
    void Loop();
    void RunRound(c_atom* pAtom);
    void RunToLineRound(c_atom* pAtom);
    void StepIntoRound(c_atom* pAtom);
    void StepOutRound();
    void StepOverRound(c_atom* pAtom);

    c_call_stack& m_callStack;
    c_engine_notifier* m_pNotifier;
    std::vector<c_atom*> m_atoms; // owned, in creation order
    c_atom* m_pEntry = nullptr;
    std::atomic<c_atom*> m_pCurrent{nullptr};
    std::atomic<int32_t> m_nRunMode{0};
    std::atomic<int32_t> m_nTargetLine{-1};
    std::atomic<int32_t> m_bHalted{0};
    HANDLE m_hContinue = nullptr; // manual reset; null when it could not be made (halts then end the run)
    int32_t m_nDepth = 0;         // routine depth of modes 2 and 4 (interpreter thread)
    const c_atom* m_pResumed = nullptr;   // the atom of the latest halt until it runs (interpreter thread)
    const c_atom* m_pExecuting = nullptr; // interpreter thread
    bool m_bEnded = false;                // a run-time error ended the run (interpreter thread)
    ULONG_PTR m_nStackFloor = 0;          // the lowest frame address a run may reach (interpreter thread)
};
