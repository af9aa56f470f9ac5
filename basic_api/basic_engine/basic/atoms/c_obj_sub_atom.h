// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_sub_atom (kind 18), a host object sub called as a statement.
#pragma once

#include "basic/atoms/c_obj_member_atom.h"
#include "basic/objects/c_obj_sub.h"

#include <cstdint>

class c_obj_sub_atom : public c_obj_member_atom
{
public:
    static constexpr int32_t kKind = 18;

    c_obj_sub_atom(c_atom_table& table, int32_t nLine) : c_obj_member_atom(table, kKind, nLine) {}

    // Owned from then on.
    void SetSub(c_obj_sub* pMember) { SetMember(pMember); }
};
