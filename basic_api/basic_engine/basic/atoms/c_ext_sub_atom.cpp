// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: an extension function called as a statement.
#include "basic/atoms/c_ext_sub_atom.h"

#include "basic/c_atom_table.h"

c_ext_sub_atom::c_ext_sub_atom(c_atom_table& table, int32_t nLine) : c_atom(table, kKind, nLine) {}

void c_ext_sub_atom::Execute()
{
    m_call.Call();
    m_table.SetCurrent(m_pnext);
}
