// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_get, the value of a host object member read inside an expression (a
// property, or a function with its arguments, at the end of a member path): the expression node
// of kind 3 owns one. So far it holds no member (kind 0), whose value is the integer 0; the
// member path with its property and function comes with the host object access.
#pragma once

#include "basic/BasicVariant.h"

#include <cstdint>

class c_obj_get
{
public:
    // What the read reaches at the end of its path.
    enum Kind : int32_t
    {
        kNone = 0,
        kProperty = 1,
        kFunction = 2,
    };

    c_obj_get() = default;
    c_obj_get(const c_obj_get&) = delete;
    c_obj_get& operator=(const c_obj_get&) = delete;

    int32_t GetKind() const { return m_nKind; }

    // Assigns the member's value to result (BasicVariant::Assign): integer 0 without a member.
    BasicVariant& Evaluate(BasicVariant& result) const;

private:
    int32_t m_nKind = kNone;
};
