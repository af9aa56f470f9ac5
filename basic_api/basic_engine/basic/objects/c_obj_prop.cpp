// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: a property at the end of a member path.
#include "basic/objects/c_obj_prop.h"

#include "basic/objects/cobject.h"

BasicVariant& c_obj_prop::Get(BasicVariant& result) const
{
    result.Assign(m_pObject ? m_pObject->GetProperty(m_name) : BasicVariant(0));
    return result;
}

void c_obj_prop::Set(const BasicVariant& value) const
{
    if (m_pObject)
        m_pObject->SetProperty(m_name, value);
}
