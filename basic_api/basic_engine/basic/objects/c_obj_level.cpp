// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: one object of a member path.
#include "basic/objects/c_obj_level.h"

#include "basic/c_expression.h"
#include "basic/objects/cobject.h"

#include <memory>
#include <vector>

int c_obj_level::AddIndex(c_expression* pIndex)
{
    if (m_indexes.GetCount() >= kMaxIndexes)
    {
        std::unique_ptr<c_expression> refused(pIndex);
        return 0;
    }
    m_indexes.Add(pIndex);
    return 1;
}

bool c_obj_level::Select() const
{
    std::vector<BasicVariant> values;
    if (!m_indexes.Evaluate(values))
        return false;
    if (m_pObject)
        m_pObject->Select(static_cast<int32_t>(values.size()), values.empty() ? nullptr : values.data());
    return true;
}
