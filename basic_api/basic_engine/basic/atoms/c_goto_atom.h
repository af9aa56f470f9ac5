// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_goto_atom (kind 6), a jump to a label of the same routine: m_pnext is the
// label atom, bound by the link step to the label with the same label and routine names.
#pragma once

#include "basic/atoms/c_label_base_atom.h"

class c_goto_atom : public c_label_base_atom
{
public:
    static constexpr int32_t kKind = 6;

    c_goto_atom(c_atom_table& table, int32_t nLine);
};
