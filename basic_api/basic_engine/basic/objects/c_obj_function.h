// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_function, a function at the end of a member path: its arguments are
// passed and the function is called with a fresh result (integer 0), which stays 0 when the
// object lacks the function. Interpreter thread.
#pragma once

#include "basic/objects/c_obj_member.h"

class c_obj_function : public c_obj_member
{
public:
    // Evaluates the arguments and calls the function; its result is assigned to result
    // (BasicVariant::Assign).
    BasicVariant& Call(BasicVariant& result) const;

    void Invoke(BasicVariant& result) const override { Call(result); }
};
