// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: a host object member read inside an expression.
#include "basic/objects/c_obj_get.h"

BasicVariant& c_obj_get::Evaluate(BasicVariant& result) const
{
    result.Assign(BasicVariant(0));
    return result;
}
