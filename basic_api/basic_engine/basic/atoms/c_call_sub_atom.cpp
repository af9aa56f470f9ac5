// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: a sub or function called as a statement.
#include "basic/atoms/c_call_sub_atom.h"

#include "basic/atoms/c_routine_entry_atom.h"
#include "basic/c_atom_table.h"
#include "basic/c_expression.h"

c_call_sub_atom::c_call_sub_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine)
    : c_atom(table, kKind, nLine), m_callStack(callStack)
{
}

c_call_sub_atom::~c_call_sub_atom() = default;

void c_call_sub_atom::SetName(const char* pszName)
{
    BasicVariant::CopyName(m_sub_name, pszName);
}

void c_call_sub_atom::AddArgument(c_expression* pArgument)
{
    m_arguments.Add(pArgument);
}

void c_call_sub_atom::Execute()
{
    // Values of this execution alone: an argument may call a function whose body runs this
    // statement again before the outer call has its values.
    std::vector<BasicVariant> values;
    if (!m_arguments.Evaluate(values))
        return; // an argument ended the run with an error: no call
    if (!m_psub_entry)
    {
        m_table.SetCurrent(m_pnext);
        return;
    }
    m_psub_entry->SetArguments(values.data(), static_cast<int32_t>(values.size()));
    if (m_table.EnterCall(m_pnext))
        m_table.SetCurrent(m_psub_entry);
}
