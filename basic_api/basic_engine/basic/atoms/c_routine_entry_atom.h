// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_routine_entry_atom, the first statement of every sub and function body. It
// runs in the level the call has just pushed on the call stack; for a function it creates the
// result variable, named like the function. The atom table finds routines by name through it
// (c_atom_table::FindRoutine) and runs a function called from an expression from it
// (c_atom_table::CallFunction).
#pragma once

#include "basic/BasicVariant.h"
#include "basic/atoms/c_atom.h"

class c_call_stack;

class c_routine_entry_atom : public c_atom
{
public:
    // A sub without name whose body is empty (no next statement yet).
    c_routine_entry_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine);

    // Copied with at most 64 characters.
    void SetName(const char* pszName);
    const char* GetName() const { return m_name; }
    // 1 sub, 0 function.
    void SetIsSub(int bSub) { m_bIsSub = bSub ? 1 : 0; }
    int IsSub() const { return m_bIsSub; }

    // The first statement of the body (the routine's end when the body is empty).
    c_atom* m_pnext = nullptr;

    // A function's result variable becomes integer 0 without fixed type in the current level;
    // then the body's first statement runs.
    void Execute() override;

private:
    c_call_stack& m_callStack;
    char m_name[BasicVariant::kMaxNameLength + 1] = {};
    int32_t m_bIsSub = 1;
};
