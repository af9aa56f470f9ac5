// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: cast_extensions, the procedures of the built-in type tests (IsInteger,
// IsFloating, IsString: 1 or 0 by the argument's type) and casts (AsInteger, AsFloating,
// AsString: the argument's conversion), in the form of host procedures; the engine registers them
// at creation.
#pragma once

#include "basic/extensions/c_ext_func_entry.h"

class cast_extensions
{
public:
    static int32_t IsInteger(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t IsFloating(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t IsString(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t AsInteger(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t AsFloating(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t AsString(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
};
