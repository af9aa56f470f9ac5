// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the target of an assignment to a host object property.
#include "basic/objects/c_obj_set.h"

#include "basic/objects/c_obj_levels.h"
#include "basic/objects/c_obj_prop.h"

c_obj_set::c_obj_set() = default;

c_obj_set::~c_obj_set() = default;

void c_obj_set::SetPath(c_obj_levels* pPath)
{
    m_ppath.reset(pPath);
}

void c_obj_set::SetProperty(c_obj_prop* pProperty)
{
    m_pproperty.reset(pProperty);
}

void c_obj_set::Assign(const BasicVariant& value) const
{
    if ((m_ppath && !m_ppath->Select()) || !m_pproperty)
        return;
    if (m_ppath && m_ppath->GetLastObject())
        m_pproperty->SetObject(m_ppath->GetLastObject());
    m_pproperty->Set(value);
}
