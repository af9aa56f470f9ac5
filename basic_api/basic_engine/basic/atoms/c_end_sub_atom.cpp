// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the end of a sub or function body.
#include "basic/atoms/c_end_sub_atom.h"

#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"

c_end_sub_atom::c_end_sub_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine)
    : c_atom(table, kRoutineEnd, nLine), m_callStack(callStack)
{
}

void c_end_sub_atom::Execute()
{
    if (m_callStack.IsExpressionCall() || m_callStack.GetTop() == 0)
        m_table.SetCurrent(nullptr);
    else
        m_table.SetCurrent(m_callStack.Pop());
}
