// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_argument_list, the argument (or index) expressions of a call, owned in call
// order, and their evaluation, the same for every call: first to last, each into a value without
// fixed type, so each takes its argument's type and value. Every evaluation makes values of its
// own, since an argument may call a script function that evaluates the same call again.
// Used by routine calls, extension calls and host object members. Interpreter thread.
#pragma once

#include "basic/BasicVariant.h"

#include <cstdint>
#include <memory>
#include <vector>

class c_expression;

class c_argument_list
{
public:
    c_argument_list();
    c_argument_list(const c_argument_list&) = delete;
    c_argument_list& operator=(const c_argument_list&) = delete;
    // Deletes the expressions.
    ~c_argument_list();

    // Appends an expression (owned; null stands for the integer 0).
    void Add(c_expression* pArgument);
    int32_t GetCount() const { return static_cast<int32_t>(m_arguments.size()); }

    // The values of the expressions, evaluated first to last into values (made anew). False when
    // an evaluation ended the run with an error (c_atom_table::EndWithError): the arguments after
    // it are not evaluated, and the caller makes no call with them.
    bool Evaluate(std::vector<BasicVariant>& values) const;
    // The same into values, which become new values (BasicVariant::Renew) with the buffers they
    // have, so a caller that owns the vector between its calls allocates nothing for the values.
    bool EvaluateInto(std::vector<BasicVariant>& values) const;

private:
    std::vector<std::unique_ptr<c_expression>> m_arguments;
};
