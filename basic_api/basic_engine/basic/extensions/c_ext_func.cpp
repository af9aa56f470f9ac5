// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: an extension function called inside an expression.
#include "basic/extensions/c_ext_func.h"

#include "basic/c_expression.h"

c_ext_func::c_ext_func() = default;

c_ext_func::~c_ext_func() = default;

void c_ext_func::AddArgument(c_expression* pArgument)
{
    m_arguments.emplace_back(pArgument);
}

BasicVariant& c_ext_func::Evaluate(BasicVariant& result) const
{
    // Values of this call alone: an argument may call a script function that calls this node again.
    std::vector<BasicVariant> values(m_arguments.size());
    for (size_t nIndex = 0; nIndex < m_arguments.size(); ++nIndex)
        if (m_arguments[nIndex])
            m_arguments[nIndex]->Evaluate(values[nIndex]);
    BasicVariant value(0);
    if (m_pProc)
        m_pProc(static_cast<int32_t>(values.size()), values.empty() ? nullptr : values.data(), &value);
    result.Assign(value);
    return result;
}
