// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: a function at the end of a member path.
#include "basic/objects/c_obj_function.h"

#include "basic/objects/cobject.h"

#include <vector>

BasicVariant& c_obj_function::Call(BasicVariant& result) const
{
    std::vector<BasicVariant> values;
    BasicVariant value(0);
    if (m_arguments.Evaluate(values) && m_pObject)
        m_pObject->CallFunction(m_name, static_cast<int32_t>(values.size()),
                                values.empty() ? nullptr : values.data(), &value);
    result.Assign(value);
    return result;
}
