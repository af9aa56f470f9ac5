// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support of the script engine: values made in one line, and the call of a host procedure as
// a call node makes it (the arguments, a fresh integer 0 as the result), for the tests of the
// built-in functions.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/extensions/c_ext_func_entry.h"

#include <cstdint>
#include <vector>

namespace BuiltinCall
{
inline BasicVariant Text(const char* pszText)
{
    BasicVariant value;
    value.SetString(pszText);
    return value;
}

inline BasicVariant Floating(double dValue)
{
    BasicVariant value;
    value.SetFloating(dValue);
    return value;
}

inline BasicVariant Call(BasicExtensionProc pProc, std::vector<BasicVariant> args)
{
    BasicVariant result(0);
    pProc(static_cast<int32_t>(args.size()), args.empty() ? nullptr : args.data(), &result);
    return result;
}
} // namespace BuiltinCall
