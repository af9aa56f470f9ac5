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

void c_ext_func::CallInto(BasicVariant& result) const
{
    std::vector<BasicVariant> own;
    const bool bOwn = m_bBusy;
    std::vector<BasicVariant>& values = bOwn ? own : m_values;
    m_bBusy = true;
    // An argument that ended the run with an error leaves the host uncalled.
    if (m_arguments.EvaluateInto(values) && m_pProc)
        m_pProc(static_cast<int32_t>(values.size()), values.empty() ? nullptr : values.data(), &result);
    if (!bOwn)
        m_bBusy = false;
}

BasicVariant c_ext_func::Call() const
{
    BasicVariant value(0);
    CallInto(value);
    return value;
}

BasicVariant& c_ext_func::Evaluate(BasicVariant& result) const
{
    BasicVariant value(0);
    CallInto(value);
    result.AssignMove(value);
    return result;
}
