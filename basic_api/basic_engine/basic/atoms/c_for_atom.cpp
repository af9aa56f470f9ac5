// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the head of a for loop.
#include "basic/atoms/c_for_atom.h"

#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"
#include "basic/c_expression.h"

c_for_atom::c_for_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine)
    : c_atom(table, kKind, nLine), m_callStack(callStack)
{
}

c_for_atom::~c_for_atom() = default;

void c_for_atom::SetVariableName(const char* pszName)
{
    BasicVariant::CopyName(m_varname, pszName);
}

void c_for_atom::SetStart(c_expression* pStart)
{
    m_pstart.reset(pStart);
}

void c_for_atom::SetLimit(c_expression* pLimit)
{
    m_plimit.reset(pLimit);
}

void c_for_atom::SetStep(c_expression* pStep)
{
    m_pstep.reset(pStep);
}

void c_for_atom::Execute()
{
    if (m_ploop == this)
    {
        m_table.SetCurrent(m_pexit);
        return;
    }
    // This level's state; calls in the expressions run in levels of their own above it.
    c_pass_state& state = m_callStack.GetPassState(this, m_stateCache);
    if (state.bFirstPass)
        Start(state);
    else
        Step(state);
}

void c_for_atom::Start(c_pass_state& state)
{
    // The work value keeps the start's type whatever the counter converts it to.
    BasicVariant work;
    // A start whose evaluation ended the run with an error is not assigned to the counter.
    if (m_pstart && m_pstart->EvaluateEndsRun(work))
        return;
    m_callStack.Resolve(m_varname, m_cache).Assign(work);
    state.limit = BasicVariant();
    if (m_plimit)
        m_plimit->Evaluate(state.limit);
    state.step = BasicVariant();
    state.bDescending = 0;
    if (m_pstep)
    {
        m_pstep->Evaluate(state.step);
        BasicVariant zero(0);
        state.bDescending = BasicVariant::Less(state.step, zero).GetInteger();
    }
    else if (BasicVariant::Greater(work, state.limit).GetInteger())
    {
        state.bDescending = 1;
        state.step = BasicVariant(-1);
    }
    else
        state.step = BasicVariant(1);
    BasicVariant within = state.bDescending ? BasicVariant::GreaterOrEqual(work, state.limit)
                                            : BasicVariant::LessOrEqual(work, state.limit);
    if (within.GetInteger())
    {
        state.bFirstPass = 0;
        m_table.SetCurrent(m_ploop);
    }
    else
        Leave(state);
}

void c_for_atom::Step(c_pass_state& state)
{
    BasicVariant work;
    BasicVariant& counter = m_callStack.Resolve(m_varname, m_cache);
    BasicVariant::Add(counter, state.step, work);
    counter.Assign(work);
    BasicVariant beyond =
        state.bDescending ? BasicVariant::Less(work, state.limit) : BasicVariant::Greater(work, state.limit);
    if (beyond.GetInteger())
        Leave(state);
    else
        m_table.SetCurrent(m_ploop);
}

void c_for_atom::Leave(c_pass_state& state)
{
    state.bFirstPass = 1;
    state.bDescending = 0;
    m_table.SetCurrent(m_pexit);
}
