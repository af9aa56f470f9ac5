// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the names and the link of labels and jumps.
#include "basic/atoms/c_label_base_atom.h"

#include "basic/c_atom_table.h"

c_label_base_atom::c_label_base_atom(c_atom_table& table, int32_t nKind, int32_t nLine)
    : c_atom(table, nKind, nLine)
{
}

void c_label_base_atom::SetLabelName(const char* pszName)
{
    BasicVariant::CopyName(m_label_name, pszName);
}

void c_label_base_atom::SetRoutineName(const char* pszName)
{
    BasicVariant::CopyName(m_routine_name, pszName);
}

void c_label_base_atom::Execute()
{
    m_table.SetCurrent(m_pnext);
}
