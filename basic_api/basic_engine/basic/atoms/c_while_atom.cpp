// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the head of a while loop.
#include "basic/atoms/c_while_atom.h"

#include "basic/c_atom_table.h"
#include "basic/c_expression.h"

c_while_atom::c_while_atom(c_atom_table& table, int32_t nLine) : c_atom(table, kKind, nLine) {}

c_while_atom::~c_while_atom() = default;

void c_while_atom::SetExpression(c_expression* pExpression)
{
    m_pexpr.reset(pExpression);
}

void c_while_atom::Execute()
{
    if (m_ploop == this)
    {
        m_table.SetCurrent(m_pexit);
        return;
    }
    BasicVariant condition;
    if (m_pexpr)
        m_pexpr->Evaluate(condition);
    m_table.SetCurrent(condition.IsFalse() ? m_pexit : m_ploop);
}
