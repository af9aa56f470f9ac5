// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_sub, a sub at the end of a member path: its arguments are passed and the
// sub is called; nothing happens when the object lacks it. Interpreter thread.
#pragma once

#include "basic/objects/c_obj_member.h"

class c_obj_sub : public c_obj_member
{
public:
    // Evaluates the arguments and calls the sub.
    void Call() const;

    void Invoke(BasicVariant&) const override { Call(); }
};
