// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_member_atom, a host object function or sub called as a statement: the
// statement selects the member path, binds the member to the path's last object and calls it;
// a function's result is dropped. Base of c_obj_function_atom and c_obj_sub_atom.
#pragma once

#include "basic/atoms/c_atom.h"

#include <cstdint>
#include <memory>

class c_obj_levels;
class c_obj_member;

class c_obj_member_atom : public c_atom
{
public:
    // Deletes the path and the member.
    ~c_obj_member_atom() override;

    // The member path, owned from then on.
    void SetPath(c_obj_levels* pPath);

    c_atom* m_pnext = nullptr;

    void Execute() override;

protected:
    c_obj_member_atom(c_atom_table& table, int32_t nKind, int32_t nLine);
    // The member, owned from then on.
    void SetMember(c_obj_member* pMember);

private:
    std::unique_ptr<c_obj_levels> m_ppath;
    std::unique_ptr<c_obj_member> m_pmember;
};
