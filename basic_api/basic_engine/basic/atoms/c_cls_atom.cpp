// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the cls statement.
#include "basic/atoms/c_cls_atom.h"

#include "basic/c_atom_table.h"
#include "basic/windows/c_terminal.h"

c_cls_atom::c_cls_atom(c_atom_table& table, c_terminal& terminal, int32_t nLine)
    : c_atom(table, kKind, nLine), m_terminal(terminal)
{
}

void c_cls_atom::Execute()
{
    m_terminal.Clear();
    m_table.SetCurrent(m_pnext);
}
