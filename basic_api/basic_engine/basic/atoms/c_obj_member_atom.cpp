// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: a host object function or sub called as a statement.
#include "basic/atoms/c_obj_member_atom.h"

#include "basic/c_atom_table.h"
#include "basic/objects/c_obj_levels.h"
#include "basic/objects/c_obj_member.h"

c_obj_member_atom::c_obj_member_atom(c_atom_table& table, int32_t nKind, int32_t nLine)
    : c_atom(table, nKind, nLine)
{
}

c_obj_member_atom::~c_obj_member_atom() = default;

void c_obj_member_atom::SetPath(c_obj_levels* pPath)
{
    m_ppath.reset(pPath);
}

void c_obj_member_atom::SetMember(c_obj_member* pMember)
{
    m_pmember.reset(pMember);
}

void c_obj_member_atom::Execute()
{
    // An index that ended the run with an error leaves the member uncalled.
    if (m_ppath && !m_ppath->Select())
        return;
    if (m_pmember)
    {
        m_pmember->SetObject(m_ppath ? m_ppath->GetLastObject() : nullptr);
        BasicVariant dropped;
        m_pmember->Invoke(dropped);
    }
    m_table.SetCurrent(m_pnext);
}
