// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the branch of an if statement.
#include "basic/atoms/c_if_atom.h"

#include "basic/c_atom_table.h"
#include "basic/c_expression.h"

c_if_atom::c_if_atom(c_atom_table& table, int32_t nLine) : c_atom(table, kKind, nLine) {}

c_if_atom::~c_if_atom() = default;

void c_if_atom::SetExpression(c_expression* pExpression)
{
    m_pexpression.reset(pExpression);
}

void c_if_atom::Execute()
{
    BasicVariant condition;
    if (m_pexpression)
        m_pexpression->Evaluate(condition);
    m_table.SetCurrent(condition.IsFalse() ? m_pfalse : m_ptrue);
}
