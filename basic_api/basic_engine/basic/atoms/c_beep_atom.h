// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_beep_atom (kind 7), the beep statement: a tone of 1000 Hz for 100 ms, sounded
// by the host; the interpreter thread waits while it sounds.
#pragma once

#include "basic/atoms/c_atom.h"

#include <cstdint>

class c_beep_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 7;
    static constexpr int32_t kFrequency = 1000; // Hz
    static constexpr int32_t kMilliseconds = 100;

    c_beep_atom(c_atom_table& table, int32_t nLine);

    c_atom* m_pnext = nullptr;

    void Execute() override;
};
