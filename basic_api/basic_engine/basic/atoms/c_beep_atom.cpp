// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the beep statement.
#include "basic/atoms/c_beep_atom.h"

#include "basic/c_atom_table.h"

c_beep_atom::c_beep_atom(c_atom_table& table, int32_t nLine) : c_atom(table, kKind, nLine) {}

void c_beep_atom::Execute()
{
    m_table.Beep(kFrequency, kMilliseconds);
    m_table.SetCurrent(m_pnext);
}
