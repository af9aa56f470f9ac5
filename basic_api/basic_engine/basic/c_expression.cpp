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

namespace
{
// Chains of binary operators down the left operands up to this length are evaluated recursively;
// longer ones in a loop (ComputeChain), which costs no stack.
constexpr int32_t kShortChain = 32;
} // namespace

BasicVariant& c_expression::Evaluate(BasicVariant& result) const
{
    if (m_nKind == kVariable)
    {
        // An unknown name becomes a variable (integer 0) of the current routine.
        result.Assign(m_callStack.Resolve(m_name, m_cache));
        return result;
    }
    if (m_nKind == kConstant)
    {
        result.Assign(m_constant);
        return result;
    }
    // Every other node may go deeper, and may call a routine or the host: nothing of that once
    // an error has ended the run.
    if (m_atomTable.IsEnded())
    {
        result.Assign(BasicVariant(0));
        return result;
    }
    if (!m_atomTable.HasStackLeft())
    {
        m_atomTable.EndWithError("expression nested too deeply.");
        result.Assign(BasicVariant(0));
        return result;
    }
    // A result without fixed type takes the value as it is made; a typed one converts it.
    if (!result.IsFixedType())
    {
        ComputeInto(result);
        return result;
    }
    BasicVariant value;
    ComputeInto(value);
    result.AssignMove(value);
    return result;
}

bool c_expression::EvaluateEndsRun(BasicVariant& result) const
{
    Evaluate(result);
    return m_atomTable.IsEnded();
}

void c_expression::ComputeInto(BasicVariant& result) const
{
    if (!IsBinaryKind(m_nKind))
    {
        if (m_nKind == kExtensionCall)
        {
            if (m_pext_func)
                m_pext_func->Evaluate(result);
            else
                result.SetInteger(0);
            return;
        }
        BasicVariant value = Compute();
        result.AssignMove(value);
        return;
    }
    // The shape below this node is fixed once parsed: measured at the first evaluation.
    if (m_nLeftFree < 0)
    {
        int32_t nChain = 0;
        for (const c_expression* pNode = this; pNode && IsBinaryKind(pNode->m_nKind) && nChain <= kShortChain;
             pNode = pNode->m_pleft.get())
            ++nChain;
        m_bLongChain = nChain > kShortChain;
        m_nLeftFree = !m_pleft || m_pleft->IsFree() ? 1 : 0;
    }
    if (m_bLongChain)
    {
        BasicVariant value = ComputeChain();
        result.AssignMove(value);
        return;
    }
    ComputeBinary(result);
}

bool c_expression::IsFree() const
{
    // Down the left operands in a loop (a chain may be long), into the right ones recursively.
    for (const c_expression* pNode = this; pNode; pNode = pNode->m_pleft.get())
    {
        switch (pNode->m_nKind)
        {
        case kVariable:
        case kConstant:
            return true;
        case kFunctionCall:
        case kExtensionCall: // its arguments may call script functions
        case kObjectRead:
            return false;
        default:
            if (pNode->m_pright && !pNode->m_pright->IsFree())
                return false;
            break;
        }
    }
    return true;
}

BasicVariant& c_expression::Operand(BasicVariant& scratch, bool bInPlace) const
{
    if (m_nKind == kConstant)
        return m_constant;
    if (bInPlace && m_nKind == kVariable)
        return m_callStack.Resolve(m_name, m_cache);
    return Evaluate(scratch);
}

void c_expression::ComputeBinary(BasicVariant& result) const
{
    // Right first, then left, both always. The right operand is read in place only when the left
    // one runs no script function, which could change it; a new variable the left one makes may
    // move it, and it is looked up again then (its value is the same). The left operand's value
    // is made in result itself, which nothing in the tree reads.
    BasicVariant rightScratch;
    const uint64_t nGeneration = m_callStack.GetGeneration();
    BasicVariant* pRight = m_pright ? &m_pright->Operand(rightScratch, m_nLeftFree == 1) : &rightScratch;
    BasicVariant* pLeft = &result;
    if (m_pleft)
        pLeft = &m_pleft->Operand(result, true);
    else
        result.SetInteger(0);
    if (m_pright && m_pright->m_nKind == kVariable && pRight != &rightScratch &&
        m_callStack.GetGeneration() != nGeneration)
        pRight = &m_pright->Operand(rightScratch, true);
    Apply(m_nKind, *pLeft, *pRight, result);
}

BasicVariant c_expression::Compute() const
{
    BasicVariant value;
    switch (m_nKind)
    {
    case kVariable:
        value.Assign(m_callStack.Resolve(m_name, m_cache));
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
        Apply(operators[nIndex]->m_nKind, value, rights[nIndex], value);
    return value;
}

BasicVariant c_expression::CallFunction() const
{
    // This evaluation's own argument values: the same node may be evaluated again inside the call.
    std::vector<BasicVariant> values;
    if (!m_arguments.Evaluate(values) || !m_pentry)
        return BasicVariant(0);
    m_pentry->SetArguments(values.data(), static_cast<int32_t>(values.size()));
    if (!m_atomTable.EnterCall(nullptr))
        return BasicVariant(0);
    return m_atomTable.CallFunction(m_pentry);
}

void c_expression::Apply(int32_t nKind, BasicVariant& left, BasicVariant& right, BasicVariant& result)
{
    switch (nKind)
    {
    case kAdd:
        return BasicVariant::Add(left, right, result);
    case kSubtract:
        return BasicVariant::Subtract(left, right, result);
    case kMultiply:
        return BasicVariant::Multiply(left, right, result);
    case kDivide:
        return BasicVariant::Divide(left, right, result);
    case kModulo:
        return BasicVariant::Modulo(left, right, result);
    case kPower:
        return BasicVariant::Power(left, right, result);
    case kGreater:
        return BasicVariant::Compare(BasicVariant::kGreaterThan, left, right, result);
    case kLess:
        return BasicVariant::Compare(BasicVariant::kLessThan, left, right, result);
    case kGreaterOrEqual:
        return BasicVariant::Compare(BasicVariant::kAtLeast, left, right, result);
    case kLessOrEqual:
        return BasicVariant::Compare(BasicVariant::kAtMost, left, right, result);
    case kEqual:
        return BasicVariant::Compare(BasicVariant::kEqualTo, left, right, result);
    case kNotEqual:
        return BasicVariant::Compare(BasicVariant::kOtherThan, left, right, result);
    case kAnd:
        return BasicVariant::Combine(BasicVariant::kBitAnd, left, right, result);
    case kOr:
        return BasicVariant::Combine(BasicVariant::kBitOr, left, right, result);
    default: // kXor
        return BasicVariant::Combine(BasicVariant::kBitXor, left, right, result);
    }
}
