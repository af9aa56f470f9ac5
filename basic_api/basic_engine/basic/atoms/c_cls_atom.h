// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_cls_atom (kind 8), the cls statement: clears the terminal without showing it.
#pragma once

#include "basic/atoms/c_atom.h"

#include <cstdint>

class c_terminal;

class c_cls_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 8;

    c_cls_atom(c_atom_table& table, c_terminal& terminal, int32_t nLine);

    c_atom* m_pnext = nullptr;

    void Execute() override;

private:
    c_terminal& m_terminal;
};
