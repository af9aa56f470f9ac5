// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: a sub at the end of a member path.
#include "basic/objects/c_obj_sub.h"

#include "basic/objects/cobject.h"

#include <vector>

void c_obj_sub::Call() const
{
    std::vector<BasicVariant> values;
    if (m_arguments.Evaluate(values) && m_pObject)
        m_pObject->CallSub(m_name, static_cast<int32_t>(values.size()),
                           values.empty() ? nullptr : values.data());
}
