// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: evaluation of the compiled expression trees.
#include "basic/c_expression.h"

#include "basic/atoms/c_routine_entry_atom.h"
#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"
#include "basic/extensions/c_ext_func.h"
#include "basic/objects/c_obj_get.h"

c_expression::c_expression(c_call_stack& callStack, c_atom_table& atomTable)
    : m_callStack(callStack), m_atomTable(atomTable)
{
}

c_expression::~c_expression()
{
    // A chain down the left operands is taken apart in a loop: each node goes without its left
    // operand, so deleting it recurses only into the right side.
    std::unique_ptr<c_expression> pChain = std::move(m_pleft);
    while (pChain)
    {
        std::unique_ptr<c_expression> pNext = std::move(pChain->m_pleft);
        pChain = std::move(pNext);
    }
}

void c_expression::SetConstant(const BasicVariant& value)
{
    m_constant = value;
}

void c_expression::SetName(const char* pszName)
{
    BasicVariant::CopyName(m_name, pszName);
}

void c_expression::SetExtensionCall(c_ext_func* pCall)
{
    m_pext_func.reset(pCall);
}

void c_expression::SetObjectRead(c_obj_get* pRead)
{
    m_pobj_get.reset(pRead);
}

void c_expression::AddArgument(c_expression* pArgument)
{
    m_arguments.Add(pArgument);
}

BasicVariant& c_expression::Evaluate(BasicVariant& result) const
{
    // Every node but a variable or a constant may go deeper.
    if (m_nKind > kConstant && !m_atomTable.HasStackLeft())
    {
        m_atomTable.EndWithError("expression nested too deeply.");
        result.Assign(BasicVariant(0));
    }
    else if (!IsBinaryKind(m_nKind))
        result.Assign(Compute());
    else if (m_pleft && IsBinaryKind(m_pleft->m_nKind))
        result.Assign(ComputeChain());
    else
    {
        // Right first, then left, both always.
        BasicVariant right;
        if (m_pright)
            m_pright->Evaluate(right);
        BasicVariant left;
        if (m_pleft)
            m_pleft->Evaluate(left);
        result.Assign(Apply(m_nKind, left, right));
    }
    return result;
}

BasicVariant c_expression::Compute() const
{
    BasicVariant value;
    switch (m_nKind)
    {
    case kVariable:
        // An unknown name becomes a variable (integer 0) of the current routine.
        value.Assign(m_callStack.Resolve(m_name));
        break;
    case kConstant:
        value.Assign(m_constant);
        break;
    case kExtensionCall:
        if (m_pext_func)
            m_pext_func->Evaluate(value);
        break;
    case kObjectRead:
        if (m_pobj_get)
            m_pobj_get->Evaluate(value);
        break;
    case kFunctionCall:
        value = CallFunction();
        break;
    case kNot:
    case kNegate:
    {
        BasicVariant operand;
        if (m_pright)
            m_pright->Evaluate(operand);
        value = m_nKind == kNot ? BasicVariant::Not(operand) : BasicVariant::Negate(operand);
        break;
    }
    default: // no kind the parser makes: integer 0
        break;
    }
    return value;
}

BasicVariant c_expression::ComputeChain() const
{
    // Down the chain, the operators and the values of their right operands, right to left; the
    // leftmost operand is evaluated last, then the operators apply on the way back up.
    std::vector<const c_expression*> operators;
    std::vector<BasicVariant> rights;
    const c_expression* pNode = this;
    while (pNode && IsBinaryKind(pNode->m_nKind))
    {
        operators.push_back(pNode);
        BasicVariant right;
        if (pNode->m_pright)
            pNode->m_pright->Evaluate(right);
        rights.push_back(right);
        pNode = pNode->m_pleft.get();
    }
    BasicVariant value;
    if (pNode)
        pNode->Evaluate(value);
    for (size_t nIndex = operators.size(); nIndex-- > 0;)
        value = Apply(operators[nIndex]->m_nKind, value, rights[nIndex]);
    return value;
}

BasicVariant c_expression::CallFunction() const
{
    // This evaluation's own argument values: the same node may be evaluated again inside the call.
    std::vector<BasicVariant> values = m_arguments.Evaluate();
    if (!m_pentry)
        return BasicVariant(0);
    m_pentry->SetArguments(values.data(), static_cast<int32_t>(values.size()));
    if (!m_atomTable.EnterCall(nullptr))
        return BasicVariant(0);
    return m_atomTable.CallFunction(m_pentry);
}

BasicVariant c_expression::Apply(int32_t nKind, BasicVariant& left, BasicVariant& right)
{
    switch (nKind)
    {
    case kAdd:
        return BasicVariant::Add(left, right);
    case kSubtract:
        return BasicVariant::Subtract(left, right);
    case kMultiply:
        return BasicVariant::Multiply(left, right);
    case kDivide:
        return BasicVariant::Divide(left, right);
    case kModulo:
        return BasicVariant::Modulo(left, right);
    case kPower:
        return BasicVariant::Power(left, right);
    case kGreater:
        return BasicVariant::Greater(left, right);
    case kLess:
        return BasicVariant::Less(left, right);
    case kGreaterOrEqual:
        return BasicVariant::GreaterOrEqual(left, right);
    case kLessOrEqual:
        return BasicVariant::LessOrEqual(left, right);
    case kEqual:
        return BasicVariant::Equal(left, right);
    case kNotEqual:
        return BasicVariant::NotEqual(left, right);
    case kAnd:
        return BasicVariant::And(left, right);
    case kOr:
        return BasicVariant::Or(left, right);
    default: // kXor
        return BasicVariant::Xor(left, right);
    }
}
