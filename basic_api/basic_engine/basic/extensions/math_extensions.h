// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: math_extensions, the procedures of the built-in number functions (sqr, hypot,
// abs, the trigonometric functions, the angle conversions, exp and the logarithms), in the form of
// host procedures; the engine registers them at creation. Nothing is reported: a domain or range
// problem gives the standard library's NaN or infinity, which flows on through the script.
#pragma once

#include "basic/extensions/c_ext_func_entry.h"

class math_extensions
{
public:
    // The constant the angle conversions use (15 significant digits, not the script's pi).
    static constexpr double kAnglePi = 3.14159265358979;

    static int32_t Sqr(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Hypot(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // An integer argument gives an integer (the smallest 32-bit integer gives itself), any other a
    // floating value (a string read with atof).
    static int32_t Abs(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Sin(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Cos(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Tan(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Atan(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Asin(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Acos(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // atan2(first, second): the angle of the point x = second, y = first.
    static int32_t Atan2(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t DegToRad(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t RadToDeg(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Exp(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Log(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t Log10(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
};
