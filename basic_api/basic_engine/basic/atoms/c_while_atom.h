// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_while_atom (kind 2), the head of a while ... wend loop. The body's last
// statement leads back here, so the condition (true when its integer conversion is not 0) is
// tested before every pass; a loop with an empty body leaves at once without evaluating it.
#pragma once

#include "basic/atoms/c_atom.h"

#include <cstdint>
#include <memory>

class c_expression;

class c_while_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 2;

    c_while_atom(c_atom_table& table, int32_t nLine);
    // Deletes the condition.
    ~c_while_atom() override;

    // The condition, owned from then on.
    void SetExpression(c_expression* pExpression);

    // The first statement of the body (the atom itself when the body is empty).
    c_atom* m_ploop = nullptr;
    // The statement after wend.
    c_atom* m_pexit = nullptr;

    void Execute() override;

private:
    std::unique_ptr<c_expression> m_pexpr;
};
