// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the argument expressions of a call and their evaluation.
#include "basic/c_argument_list.h"

#include "basic/c_expression.h"

// Both evaluation methods fill one slot per expression and stop at the first that ends the run;
// they differ in what happens to values already in the vector.
c_argument_list::c_argument_list() = default;

c_argument_list::~c_argument_list() = default;

void c_argument_list::Add(c_expression* pArgument)
{
    m_arguments.emplace_back(pArgument);
}

bool c_argument_list::EvaluateInto(std::vector<BasicVariant>& values) const
{
    values.resize(m_arguments.size());
    for (size_t nIndex = 0; nIndex < m_arguments.size(); ++nIndex)
    {
        // Comes before the null test, so a null expression yields a new value instead of the one
        // left from the previous call.
        values[nIndex].Renew();
        if (m_arguments[nIndex] && m_arguments[nIndex]->EvaluateEndsRun(values[nIndex]))
            return false;
    }
    return true;
}

bool c_argument_list::Evaluate(std::vector<BasicVariant>& values) const
{
    values.assign(m_arguments.size(), BasicVariant());
    for (size_t nIndex = 0; nIndex < m_arguments.size(); ++nIndex)
        if (m_arguments[nIndex] && m_arguments[nIndex]->EvaluateEndsRun(values[nIndex]))
            return false;
    return true;
}
