// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: a jump to a label.
#include "basic/atoms/c_goto_atom.h"

#include "basic/c_atom_table.h"

c_goto_atom::c_goto_atom(c_atom_table& table, int32_t nLine) : c_atom(table, kKind, nLine) {}

void c_goto_atom::SetLabelName(const char* pszName)
{
    BasicVariant::CopyName(m_label_name, pszName);
}

void c_goto_atom::SetRoutineName(const char* pszName)
{
    BasicVariant::CopyName(m_routine_name, pszName);
}

void c_goto_atom::Execute()
{
    m_table.SetCurrent(m_pnext);
}
