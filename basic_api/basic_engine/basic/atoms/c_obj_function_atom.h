// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_function_atom (kind 17), a host object function called as a statement; its result is
// dropped.
#pragma once

#include "basic/atoms/c_obj_member_atom.h"
#include "basic/objects/c_obj_function.h"

#include <cstdint>

class c_obj_function_atom : public c_obj_member_atom
{
public:
    static constexpr int32_t kKind = 17;

    c_obj_function_atom(c_atom_table& table, int32_t nLine) : c_obj_member_atom(table, kKind, nLine) {}

    // Owned from then on.
    void SetFunction(c_obj_function* pMember) { SetMember(pMember); }
};
