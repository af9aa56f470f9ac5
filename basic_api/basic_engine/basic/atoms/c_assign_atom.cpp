// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the assignment statement.
#include "basic/atoms/c_assign_atom.h"

#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"
#include "basic/c_expression.h"
#include "basic/objects/c_obj_set.h"

c_assign_atom::c_assign_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine)
    : c_atom(table, kKind, nLine), m_callStack(callStack)
{
}

c_assign_atom::~c_assign_atom() = default;

void c_assign_atom::SetVariableName(const char* pszName)
{
    BasicVariant::CopyName(m_varname, pszName);
    m_nTargetKind = kVariable;
}

void c_assign_atom::SetPropertyTarget(c_obj_set* pTarget)
{
    m_pproperty.reset(pTarget);
    m_nTargetKind = kProperty;
}

void c_assign_atom::SetExpression(c_expression* pExpression)
{
    m_pexpression.reset(pExpression);
}

void c_assign_atom::Execute()
{
    if (m_nTargetKind != kNoTarget)
    {
        BasicVariant value;
        // A value whose evaluation ended the run with an error is not assigned.
        if (m_pexpression && m_pexpression->EvaluateEndsRun(value))
            return;
        // Resolved after the evaluation, which may call functions that grow the tables.
        if (m_nTargetKind == kVariable)
            m_callStack.Resolve(m_varname, m_cache).AssignMove(value);
        else if (m_pproperty)
            m_pproperty->Assign(value);
    }
    m_table.SetCurrent(m_pnext);
}
