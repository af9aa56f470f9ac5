// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_expression, one node of a compiled expression tree. The expression parser
// builds the trees and hands each to the atom that holds it; the atoms evaluate them every time
// they execute, on the interpreter thread. A node owns its operands, its arguments and its host
// call object; deleting the root deletes the tree. The routine entry of a script-function call
// belongs to the atom table.
//
// Evaluation keeps no value in the tree: every evaluation reads the variables again and builds its
// intermediate values (and a script-function call its argument values) afresh, so a function
// whose body evaluates the same node again (recursion) is evaluated correctly. What a node keeps
// is where its variable resolved (c_resolve_cache), checked against the call stack's layout before
// each use. An operand that is a variable or a constant is read in place rather than copied, where
// nothing evaluated after it can change it. Both operands of a binary operator are always
// evaluated, the right one first; there is no short-circuit. Nothing is ever reported, except a
// script-function call that would nest more than c_call_stack::kMaxDepth calls, and an evaluation nested so
// deeply (in many calls) that the stack would run out: either ends the run with its message.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/c_argument_list.h"
#include "basic/c_call_stack.h"

#include <cstdint>
#include <memory>
#include <vector>

class c_atom_table;
class c_ext_func;
class c_obj_get;
class c_routine_entry_atom;

class c_expression
{
public:
    // What a node computes, with the operands it uses.
    enum Kind : int32_t
    {
        kVariable = 0,        // name
        kConstant = 1,        // constant (a literal or a named constant's value)
        kExtensionCall = 2,   // extension call
        kObjectRead = 3,      // object read
        kFunctionCall = 4,    // name, arguments, routine entry
        kAdd = 5,             // + ; kAdd to kXor use left and right
        kSubtract = 6,        // -
        kMultiply = 7,        // *
        kDivide = 8,          // /
        kModulo = 9,          // % (mod)
        kPower = 10,          // ^
        kGreater = 11,        // >
        kLess = 12,           // <
        kGreaterOrEqual = 13, // >=
        kLessOrEqual = 14,    // <=
        kEqual = 15,          // =
        kNotEqual = 16,       // <>
        kAnd = 17,            // and (bitwise)
        kOr = 18,             // or (bitwise)
        kXor = 19,            // xor
        kNot = 20,            // not (logical); uses right
        kNegate = 21,         // - (negation); uses right
    };

    // A variable reference (kind 0) with an empty name, the constant integer 0, nothing else set.
    c_expression(c_call_stack& callStack, c_atom_table& atomTable);
    c_expression(const c_expression&) = delete;
    c_expression& operator=(const c_expression&) = delete;
    // Deletes the subtree and the host call object (a long chain of operators without deep
    // recursion).
    ~c_expression();

    // Computes the node's value and assigns it to result (BasicVariant::Assign: a result without
    // fixed type takes the value's type, one with a fixed type converts); returns result. The
    // result is a value of the caller's, never a variable the expression reads: one without fixed
    // type may hold intermediate values while the expression is computed.
    // Once a run-time error has ended the run (c_atom_table::EndWithError), a node that could
    // call anything evaluates to the integer 0 without calling it.
    BasicVariant& Evaluate(BasicVariant& result) const;
    // Evaluate; true when the run has ended with an error, so the value must not be used.
    bool EvaluateEndsRun(BasicVariant& result) const;

    // ---- Filling, by the expression parser ----
    void SetKind(int32_t nKind) { m_nKind = nKind; }
    int32_t GetKind() const { return m_nKind; }
    // The operands, owned from then on (an earlier one is deleted).
    void SetLeft(c_expression* pLeft) { m_pleft.reset(pLeft); }
    void SetRight(c_expression* pRight) { m_pright.reset(pRight); }
    void SetConstant(const BasicVariant& value);
    // Copied with at most 64 characters: the variable's name (kind 0) or the function's (kind 4).
    void SetName(const char* pszName);
    const char* GetName() const { return m_name; }
    // The host call objects of kinds 2 and 3, owned from then on.
    void SetExtensionCall(c_ext_func* pCall);
    void SetObjectRead(c_obj_get* pRead);
    // Kind 4: appends an argument expression (owned) in call order.
    void AddArgument(c_expression* pArgument);
    int32_t GetArgumentCount() const { return m_arguments.GetCount(); }
    // Kind 4: the called function, bound once by the parser (which has checked the argument count).
    void SetRoutineEntry(c_routine_entry_atom* pEntry) { m_pentry = pEntry; }

    static bool IsBinaryKind(int32_t nKind) { return nKind >= kAdd && nKind <= kXor; }

private:
    // The node's value into result, which has no fixed type and is read by nothing in the tree
    // (a value of the caller's): made there where it can be.
    void ComputeInto(BasicVariant& result) const;
    // A binary operator's value into result (as ComputeInto), its operands evaluated recursively.
    void ComputeBinary(BasicVariant& result) const;
    // The operand's value: the variable or the constant itself when the node is one (bInPlace),
    // else its value in scratch.
    BasicVariant& Operand(BasicVariant& scratch, bool bInPlace) const;
    // True when evaluating the subtree runs no script function (which could change variables).
    bool IsFree() const;
    // The value of a node that is no binary operator.
    BasicVariant Compute() const;
    // A binary operator: a + b + c is the chain ((a + b) + c) down the left operands, as long as
    // the expression is; the chain is walked in a loop, so its length costs no stack.
    BasicVariant ComputeChain() const;
    BasicVariant CallFunction() const;
    // The operator's value in result, which may be the left operand.
    static void Apply(int32_t nKind, BasicVariant& left, BasicVariant& right, BasicVariant& result);

    c_call_stack& m_callStack;
    c_atom_table& m_atomTable;
    std::unique_ptr<c_ext_func> m_pext_func;
    std::unique_ptr<c_obj_get> m_pobj_get;
    char m_name[BasicVariant::kMaxNameLength + 1] = {};
    c_argument_list m_arguments;
    c_routine_entry_atom* m_pentry = nullptr; // not owned
    std::unique_ptr<c_expression> m_pleft;
    std::unique_ptr<c_expression> m_pright;
    mutable BasicVariant m_constant; // read in place: its conversion caches may be filled
    int32_t m_nKind = kVariable;
    mutable c_resolve_cache m_cache; // kind 0: where the name resolved
    // Binary operators: 1 when the left subtree runs no script function, 0 when it does, -1 not yet
    // known (nor the chain's length).
    mutable int32_t m_nLeftFree = -1;
    mutable bool m_bLongChain = false; // a chain longer than the recursion takes (ComputeChain)
};
