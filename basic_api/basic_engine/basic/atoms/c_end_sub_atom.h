// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_end_sub_atom (kind 15), the end of every sub and function body. It returns to
// the caller: after a call statement it removes the call's level and goes on at the statement
// after the call (none when that call was the main program's last statement, which ends the run);
// after a call from an expression it names no next statement, which ends the nested run of
// c_atom_table::CallFunction, and the atom table removes the level. Reached with no call under
// way, it ends the run and leaves the global level in place.
#pragma once

#include "basic/atoms/c_atom.h"

class c_call_stack;

class c_end_sub_atom : public c_atom
{
public:
    c_end_sub_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine);

    void Execute() override;

private:
    c_call_stack& m_callStack;
};
