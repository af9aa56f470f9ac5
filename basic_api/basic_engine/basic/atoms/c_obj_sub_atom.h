// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_sub_atom (kind 18), a host object sub called as a statement: the
// statement selects the member path, then calls the member on the path's last object.
#pragma once

#include "basic/atoms/c_atom.h"

#include <cstdint>
#include <memory>

class c_obj_sub;
class c_obj_levels;

class c_obj_sub_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 18;

    c_obj_sub_atom(c_atom_table& table, int32_t nLine);
    // Deletes the path and the member.
    ~c_obj_sub_atom() override;

    // Owned from then on.
    void SetPath(c_obj_levels* pPath);
    void SetSub(c_obj_sub* pMember);

    c_atom* m_pnext = nullptr;

    void Execute() override;

private:
    std::unique_ptr<c_obj_levels> m_ppath;
    std::unique_ptr<c_obj_sub> m_pmember;
};
