// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the print statement.
#include "basic/atoms/c_print_atom.h"

#include "basic/c_atom_table.h"
#include "basic/windows/c_terminal.h"

#include <vector>

c_print_atom::c_print_atom(c_atom_table& table, c_terminal& terminal, int32_t nLine)
    : c_atom(table, kKind, nLine), m_terminal(terminal)
{
}

void c_print_atom::Execute()
{
    // The line of this execution alone: an item may call a function that prints.
    BasicVariant line;
    line.SetString("");
    std::vector<BasicVariant> items;
    // An item that ended the run with an error leaves the line unprinted.
    if (!m_expressions.Evaluate(items))
        return;
    for (BasicVariant& item : items)
        line.AddAssign(item);
    m_terminal.Show();
    m_terminal.PrintLine(line.GetString());
    m_table.SetCurrent(m_pnext);
}
