// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the base of the compiled statements.
#include "basic/atoms/c_atom.h"

c_atom::c_atom(c_atom_table& table, int32_t nKind, int32_t nLine)
    : m_table(table), m_nLine(nLine), m_nKind(nKind)
{
}

c_atom::~c_atom() = default;

void c_atom::Execute() {}
