// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_ext_func, the call of an extension function (a built-in function or a host
// procedure) inside an expression: the expression node of kind 2 owns one. Each call evaluates
// the arguments first to last into values of its own (without fixed type, so each takes its
// argument's type and value) and hands them to the procedure with a fresh result, integer 0,
// which is the call's value whatever the procedure made of it. Interpreter thread.
#pragma once

#include "basic/c_argument_list.h"
#include "basic/extensions/c_ext_func_entry.h"

#include <cstdint>
#include <vector>

class c_expression;

class c_ext_func
{
public:
    c_ext_func();
    c_ext_func(const c_ext_func&) = delete;
    c_ext_func& operator=(const c_ext_func&) = delete;
    // Deletes the argument expressions.
    ~c_ext_func();

    void SetProcedure(BasicExtensionProc pProc) { m_pProc = pProc; }
    // Appends an argument expression (owned) in call order.
    void AddArgument(c_expression* pArgument);
    int32_t GetArgumentCount() const { return m_arguments.GetCount(); }

    // The procedure's result, integer 0 when no procedure is set or it left the result alone. The
    // procedure's returned integer is ignored.
    BasicVariant Call() const;
    // Calls the procedure and assigns its result to result (BasicVariant::Assign).
    BasicVariant& Evaluate(BasicVariant& result) const;

private:
    // The call into result, a fresh integer 0.
    void CallInto(BasicVariant& result) const;

    c_argument_list m_arguments;
    BasicExtensionProc m_pProc = nullptr;
    // The argument values of the call under way, kept for the next call; a call made while one is
    // under way (an argument calls a script function that evaluates this call again) uses values
    // of its own.
    mutable std::vector<BasicVariant> m_values;
    mutable bool m_bBusy = false;
};
