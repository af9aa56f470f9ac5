// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the entry of a sub or function body.
#include "basic/atoms/c_routine_entry_atom.h"

#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"

#include <cstring>

c_routine_entry_atom::c_routine_entry_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine)
    : c_atom(table, kRoutineEntry, nLine), m_callStack(callStack)
{
}

void c_routine_entry_atom::SetName(const char* pszName)
{
    std::strncpy(m_name, pszName ? pszName : "", BasicVariant::kMaxNameLength);
    m_name[BasicVariant::kMaxNameLength] = '\0';
}

void c_routine_entry_atom::Execute()
{
    if (!m_bIsSub)
        m_callStack.SetValue(m_name, BasicVariant(0));
    m_table.SetCurrent(m_pnext);
}
