// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_label_atom (kind 5), a label, the target of the goto statements of the same
// routine; executing it goes on at the statement after it (m_pnext).
#pragma once

#include "basic/atoms/c_label_base_atom.h"

class c_label_atom : public c_label_base_atom
{
public:
    static constexpr int32_t kKind = 5;

    c_label_atom(c_atom_table& table, int32_t nLine);
};
