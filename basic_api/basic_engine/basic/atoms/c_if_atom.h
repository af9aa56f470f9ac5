// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_if_atom (kind 0), the branch of an if statement: the condition is true when
// its integer conversion is not 0 (0.9 and the text abc are false, 1.5 and the text 2x true).
#pragma once

#include "basic/atoms/c_atom.h"

#include <cstdint>
#include <memory>

class c_expression;

class c_if_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 0;

    c_if_atom(c_atom_table& table, int32_t nLine);
    // Deletes the condition.
    ~c_if_atom() override;

    // The condition, owned from then on.
    void SetExpression(c_expression* pExpression);

    // The first statement of the then part; of the else part, or the statement after the if.
    c_atom* m_ptrue = nullptr;
    c_atom* m_pfalse = nullptr;

    void Execute() override;

private:
    std::unique_ptr<c_expression> m_pexpression;
};
