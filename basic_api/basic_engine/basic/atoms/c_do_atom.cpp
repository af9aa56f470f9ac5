// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the head of a do loop.
#include "basic/atoms/c_do_atom.h"

#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"
#include "basic/c_expression.h"

c_do_atom::c_do_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine)
    : c_atom(table, kKind, nLine), m_callStack(callStack)
{
}

c_do_atom::~c_do_atom() = default;

void c_do_atom::SetConditionBefore(c_expression* pCondition)
{
    m_pbefore.reset(pCondition);
}

void c_do_atom::SetConditionAfter(c_expression* pCondition)
{
    m_pafter.reset(pCondition);
}

bool c_do_atom::GoesOn(const c_expression& condition) const
{
    BasicVariant value;
    condition.Evaluate(value);
    const bool bTrue = value.GetInteger() != 0;
    return m_nConditionKind == kUntil ? !bTrue : bTrue;
}

void c_do_atom::Execute()
{
    if (m_pbefore)
    {
        m_table.SetCurrent(GoesOn(*m_pbefore) ? m_ploop : m_pexit);
        return;
    }
    if (!m_pafter)
    {
        m_table.SetCurrent(m_ploop);
        return;
    }
    // This level's state; calls in the condition run in levels of their own above it.
    c_pass_state& state = m_callStack.GetPassState(this);
    if (state.bFirstPass)
    {
        state.bFirstPass = 0;
        m_table.SetCurrent(m_ploop);
        return;
    }
    const bool bGoesOn = GoesOn(*m_pafter);
    if (!bGoesOn)
        state.bFirstPass = 1;
    m_table.SetCurrent(bGoesOn ? m_ploop : m_pexit);
}
