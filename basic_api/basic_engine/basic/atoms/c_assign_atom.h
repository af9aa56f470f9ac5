// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_assign_atom (kind 4), the assignment of an expression's value to a variable.
// The value is evaluated before the target is resolved, by the scope rule (the running routine's
// variable, else the global one, else a new one in the running routine); a variable with a fixed
// type converts the value, any other takes its type and value. A host object property target
// (c_obj_set) receives the value after it selects its path; without a target nothing is assigned.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/atoms/c_atom.h"
#include "basic/c_call_stack.h"

#include <cstdint>
#include <memory>

class c_call_stack;
class c_expression;
class c_obj_set;

class c_assign_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 4;

    // What the statement assigns to.
    enum TargetKind : int32_t
    {
        kNoTarget = 0,
        kProperty = 1,
        kVariable = 2,
    };

    c_assign_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine);
    // Deletes the value expression.
    ~c_assign_atom() override;

    // The target variable, copied with at most 64 characters; the target kind becomes kVariable.
    void SetVariableName(const char* pszName);
    const char* GetVariableName() const { return m_varname; }
    int32_t GetTargetKind() const { return m_nTargetKind; }
    // The property target, owned from then on; the target kind becomes kProperty.
    void SetPropertyTarget(c_obj_set* pTarget);
    // The value expression, owned from then on.
    void SetExpression(c_expression* pExpression);

    c_atom* m_pnext = nullptr;

    void Execute() override;

private:
    c_call_stack& m_callStack;
    char m_varname[BasicVariant::kMaxNameLength + 1] = {};
    std::unique_ptr<c_obj_set> m_pproperty;
    std::unique_ptr<c_expression> m_pexpression;
    int32_t m_nTargetKind = kNoTarget;
    c_resolve_cache m_cache; // where the target variable resolved
};
