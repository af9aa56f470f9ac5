// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the declaration of typed variables.
#include "basic/atoms/c_dim_atom.h"

#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"

c_dim_atom::c_dim_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine)
    : c_atom(table, kKind, nLine), m_callStack(callStack)
{
}

void c_dim_atom::AddDeclaration(const char* pszName, int32_t nType)
{
    m_names.emplace_back(pszName ? pszName : "");
    m_types.push_back(nType);
}

void c_dim_atom::Execute()
{
    for (size_t nIndex = 0; nIndex < m_names.size(); ++nIndex)
        m_callStack.Declare(m_names[nIndex].c_str(), m_types[nIndex]);
    m_table.SetCurrent(m_pnext);
}
