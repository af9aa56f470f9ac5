// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: an extension function called inside an expression.
#include "basic/extensions/c_ext_func.h"

#include "basic/c_expression.h"

#include <vector>

c_ext_func::c_ext_func() = default;

c_ext_func::~c_ext_func() = default;

void c_ext_func::AddArgument(c_expression* pArgument)
{
    m_arguments.Add(pArgument);
}

BasicVariant c_ext_func::Call() const
{
    std::vector<BasicVariant> values = m_arguments.Evaluate();
    BasicVariant value(0);
    if (m_pProc)
        m_pProc(static_cast<int32_t>(values.size()), values.empty() ? nullptr : values.data(), &value);
    return value;
}

BasicVariant& c_ext_func::Evaluate(BasicVariant& result) const
{
    result.Assign(Call());
    return result;
}
