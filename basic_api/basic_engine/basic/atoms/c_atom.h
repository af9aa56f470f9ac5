// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_atom, the base of every compiled statement. The atom table (c_atom_table)
// owns the atoms of a program in the order the parser made them and runs them: each Execute
// performs its statement and names the statement that runs next (c_atom_table::SetCurrent), or
// none to end the run. The concrete atoms keep their own links to the atoms that follow.
//
// The breakpoint flag is set by the host (user-interface thread) while the interpreter thread
// reads it, so it is atomic; the rest is fixed once the parser has built the atom.
#pragma once

#include <atomic>
#include <cstdint>

class c_atom_table;

class c_atom
{
public:
    // The kinds the interpreter loop treats apart: a routine's entry and its end are never
    // stopped at when stepping, and count the routine depth when stepping over or out.
    static constexpr int32_t kRoutineEntry = 13;
    static constexpr int32_t kRoutineEnd = 15;

    // nLine: the 0-based source line of the statement; nKind: the concrete atom's kind code.
    c_atom(c_atom_table& table, int32_t nKind, int32_t nLine);
    c_atom(const c_atom&) = delete;
    c_atom& operator=(const c_atom&) = delete;
    virtual ~c_atom();

    // Performs the statement and sets the table's current statement to the next one (none ends
    // the run). The base does nothing.
    virtual void Execute();

    int32_t GetLine() const { return m_nLine; }
    int32_t GetKind() const { return m_nKind; }
    bool HasBreakpoint() const { return m_bBreakpoint.load() != 0; }
    void SetBreakpoint(bool bSet) { m_bBreakpoint.store(bSet ? 1 : 0); }

protected:
    c_atom_table& m_table;

private:
    const int32_t m_nLine;
    const int32_t m_nKind;
    std::atomic<int32_t> m_bBreakpoint{0}; // 1 when the host marked the statement
};
