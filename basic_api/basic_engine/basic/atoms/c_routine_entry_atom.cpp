// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the entry of a sub or function body.
#include "basic/atoms/c_routine_entry_atom.h"

#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"

#include <cstring>

// Binds a call's arguments in two steps: SetArguments parks the values in the parameter records,
// and Execute later copies them into the current call level as variables. Because Declare and
// SetValue act on the current level, the call's level has to be pushed before Execute runs. The
// records belong to the atom, not to the level, so Execute must also run before another call of
// the same routine stores its own values.
c_routine_entry_atom::c_routine_entry_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine)
    : c_atom(table, kRoutineEntry, nLine), m_callStack(callStack)
{
}

void c_routine_entry_atom::SetName(const char* pszName)
{
    BasicVariant::CopyName(m_name, pszName);
}

int c_routine_entry_atom::AddParameter(const char* pszName, int32_t nType, int bTyped)
{
    if (!pszName)
        pszName = "";
    for (const Parameter& parameter : m_parameters)
        if (std::strncmp(parameter.szName, pszName, BasicVariant::kMaxNameLength) == 0)
            return 0;
    if (m_parameters.size() == m_parameters.capacity())
        m_parameters.reserve(m_parameters.size() + kGrowthStep);
    Parameter& parameter = m_parameters.emplace_back();
    BasicVariant::CopyName(parameter.szName, pszName);
    parameter.nType = nType;
    parameter.bTyped = bTyped ? 1 : 0;
    return 1;
}

void c_routine_entry_atom::SetArguments(const BasicVariant* pValues, int32_t nCount)
{
    for (size_t nIndex = 0; nIndex < m_parameters.size(); ++nIndex)
    {
        // With two values for three parameters, index 2 fails the test and gets integer 0; surplus
        // values are ignored.
        const bool bGiven = pValues && static_cast<int32_t>(nIndex) < nCount;
        m_parameters[nIndex].value.Assign(bGiven ? pValues[nIndex] : BasicVariant(0));
    }
}

void c_routine_entry_atom::Execute()
{
    for (const Parameter& parameter : m_parameters)
    {
        if (parameter.bTyped)
            m_callStack.Declare(parameter.szName, parameter.nType);
        m_callStack.SetValue(parameter.szName, parameter.value);
    }
    if (!m_bIsSub)
        m_callStack.SetValue(m_name, BasicVariant(0));
    m_table.SetCurrent(m_pnext);
}
