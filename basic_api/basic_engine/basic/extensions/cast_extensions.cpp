// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the procedures of the built-in type tests and casts.
#include "basic/extensions/cast_extensions.h"

namespace
{
// Implements the type tests and casts as procedures that look only at the first argument and write
// to pResult unless it is null. The three tests share this helper, which compares the stored type
// and tries no conversion, so a string holding "12" is not an integer. The casts leave the
// conversion to the variant's getters. Every procedure returns 1.
int32_t IsType(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult, BasicVariant::Type nType)
{
    if (pResult)
        pResult->SetInteger(nArgs > 0 && pArgs && pArgs[0].GetType() == nType ? 1 : 0);
    return 1;
}
} // namespace

int32_t cast_extensions::IsInteger(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    return IsType(nArgs, pArgs, pResult, BasicVariant::kInteger);
}

int32_t cast_extensions::IsFloating(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    return IsType(nArgs, pArgs, pResult, BasicVariant::kFloating);
}

int32_t cast_extensions::IsString(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    return IsType(nArgs, pArgs, pResult, BasicVariant::kString);
}

int32_t cast_extensions::AsInteger(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // The guard keeps pArgs[0] from being read when the call brought no argument; the result is
    // then 0.
    if (pResult)
        pResult->SetInteger(nArgs > 0 && pArgs ? pArgs[0].GetInteger() : 0);
    return 1;
}

int32_t cast_extensions::AsFloating(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    if (pResult)
        pResult->SetFloating(nArgs > 0 && pArgs ? pArgs[0].GetFloating() : 0.0);
    return 1;
}

int32_t cast_extensions::AsString(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    if (pResult)
        pResult->SetString(nArgs > 0 && pArgs ? pArgs[0].GetString() : "");
    return 1;
}
