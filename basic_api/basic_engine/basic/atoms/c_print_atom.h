// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_print_atom (kind 12), the print statement: the texts of its items joined with
// nothing between them (integers in decimal, floating values as "%.20g" prints them) become one
// new line of the terminal, which is shown first; without items an empty line.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/c_argument_list.h"
#include "basic/atoms/c_atom.h"

#include <cstdint>

class c_expression;
class c_terminal;

class c_print_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 12;

    c_print_atom(c_atom_table& table, c_terminal& terminal, int32_t nLine);

    // Appends an item (owned) in written order.
    void AddExpression(c_expression* pExpression) { m_expressions.Add(pExpression); }
    int32_t GetCount() const { return m_expressions.GetCount(); }

    c_atom* m_pnext = nullptr;

    void Execute() override;

private:
    c_terminal& m_terminal;
    c_argument_list m_expressions;
};
