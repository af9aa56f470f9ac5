// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: a host object member read inside an expression.
#include "basic/objects/c_obj_get.h"

#include "basic/objects/c_obj_function.h"
#include "basic/objects/c_obj_levels.h"
#include "basic/objects/c_obj_prop.h"

// Reads one member through the path it owns. The two member setters keep m_nKind in step with the
// single pointer that is set, a null argument giving kNone, and this lets Evaluate dereference
// that pointer without a null test.
c_obj_get::c_obj_get() = default;

c_obj_get::~c_obj_get() = default;

void c_obj_get::SetPath(c_obj_levels* pPath)
{
    m_ppath.reset(pPath);
}

void c_obj_get::SetProperty(c_obj_prop* pProperty)
{
    m_pproperty.reset(pProperty);
    m_pfunction.reset();
    m_nKind = pProperty ? kProperty : kNone;
}

void c_obj_get::SetFunction(c_obj_function* pFunction)
{
    m_pfunction.reset(pFunction);
    m_pproperty.reset();
    m_nKind = pFunction ? kFunction : kNone;
}

BasicVariant& c_obj_get::Evaluate(BasicVariant& result) const
{
    // A failed index gives 0 and leaves the member untouched, so no function runs on a
    // half-selected path.
    if (m_ppath && !m_ppath->Select())
    {
        result.Assign(BasicVariant(0));
        return result;
    }
    cobject* pObject = m_ppath ? m_ppath->GetLastObject() : nullptr;
    if (m_nKind == kProperty)
    {
        m_pproperty->SetObject(pObject);
        return m_pproperty->Get(result);
    }
    if (m_nKind == kFunction)
    {
        m_pfunction->SetObject(pObject);
        return m_pfunction->Call(result);
    }
    result.Assign(BasicVariant(0));
    return result;
}
