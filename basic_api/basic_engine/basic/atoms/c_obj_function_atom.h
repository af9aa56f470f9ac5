// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_function_atom (kind 17), a host object function called as a statement (its result is
// dropped): the statement selects the member path, then calls the member on the path's last object.
#pragma once

#include "basic/atoms/c_atom.h"

#include <cstdint>
#include <memory>

class c_obj_function;
class c_obj_levels;

class c_obj_function_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 17;

    c_obj_function_atom(c_atom_table& table, int32_t nLine);
    // Deletes the path and the member.
    ~c_obj_function_atom() override;

    // Owned from then on.
    void SetPath(c_obj_levels* pPath);
    void SetFunction(c_obj_function* pMember);

    c_atom* m_pnext = nullptr;

    void Execute() override;

private:
    std::unique_ptr<c_obj_levels> m_ppath;
    std::unique_ptr<c_obj_function> m_pmember;
};
