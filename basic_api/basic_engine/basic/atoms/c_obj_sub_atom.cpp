// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: a host object sub called as a statement.
#include "basic/atoms/c_obj_sub_atom.h"

#include "basic/c_atom_table.h"
#include "basic/objects/c_obj_levels.h"
#include "basic/objects/c_obj_sub.h"

c_obj_sub_atom::c_obj_sub_atom(c_atom_table& table, int32_t nLine) : c_atom(table, kKind, nLine) {}

c_obj_sub_atom::~c_obj_sub_atom() = default;

void c_obj_sub_atom::SetPath(c_obj_levels* pPath)
{
    m_ppath.reset(pPath);
}

void c_obj_sub_atom::SetSub(c_obj_sub* pMember)
{
    m_pmember.reset(pMember);
}

void c_obj_sub_atom::Execute()
{
    if (m_ppath)
        m_ppath->Select();
    if (m_pmember)
    {
        m_pmember->SetObject(m_ppath ? m_ppath->GetLastObject() : nullptr);
        m_pmember->Call();
    }
    m_table.SetCurrent(m_pnext);
}
