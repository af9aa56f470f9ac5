// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the procedures of the built-in number functions.
#include "basic/extensions/math_extensions.h"

#include <cmath>

namespace
{
// The argument's floating value; 0 when the call brought none (the parser checks the count, a
// host calling the procedure directly may not).
double Argument(int32_t nArgs, BasicVariant* pArgs, int32_t nIndex)
{
    return nArgs > nIndex && pArgs ? pArgs[nIndex].GetFloating() : 0.0;
}

// Shared body of the one-argument functions: the argument is read as floating, so an integer 4
// arrives as 4.0, and the result is floating too. Without a result to write, pFunction is not
// called.
int32_t Unary(double (*pFunction)(double), int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    if (pResult)
        pResult->SetFloating(pFunction(Argument(nArgs, pArgs, 0)));
    return 1;
}
} // namespace

int32_t math_extensions::Sqr(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // A lambda without captures converts to the plain function pointer Unary takes, and its double
    // parameter selects the overload of std::sqrt. A negative argument gives NaN.
    return Unary([](double d) { return std::sqrt(d); }, nArgs, pArgs, pResult);
}

int32_t math_extensions::Hypot(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // 3 and 4 give 5. std::hypot avoids the overflow that squaring large values by hand could
    // cause.
    if (pResult)
        pResult->SetFloating(std::hypot(Argument(nArgs, pArgs, 0), Argument(nArgs, pArgs, 1)));
    return 1;
}

int32_t math_extensions::Abs(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    if (!pResult)
        return 1;
    // The stored type decides, not the value: integer -5 gives integer 5, while floating -5.0
    // gives floating 5.0.
    if (nArgs > 0 && pArgs && pArgs[0].GetType() == BasicVariant::kInteger)
    {
        // The negation below runs in unsigned arithmetic because signed overflow is undefined: -5
        // becomes 4294967291, and 0 minus that wraps to 5.
        const int32_t nValue = pArgs[0].GetInteger();
        // Negating the smallest integer wraps to itself, as 32-bit arithmetic does.
        pResult->SetInteger(nValue < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(nValue)) : nValue);
    }
    else
        pResult->SetFloating(std::fabs(Argument(nArgs, pArgs, 0)));
    return 1;
}

int32_t math_extensions::Sin(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // The angle is in radians, as for Cos and Tan; degrees must pass through DegToRad first.
    return Unary([](double d) { return std::sin(d); }, nArgs, pArgs, pResult);
}

int32_t math_extensions::Cos(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    return Unary([](double d) { return std::cos(d); }, nArgs, pArgs, pResult);
}

int32_t math_extensions::Tan(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    return Unary([](double d) { return std::tan(d); }, nArgs, pArgs, pResult);
}

int32_t math_extensions::Atan(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // The result lies between -pi/2 and pi/2, so the quadrant is lost; Atan2 keeps it.
    return Unary([](double d) { return std::atan(d); }, nArgs, pArgs, pResult);
}

int32_t math_extensions::Asin(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // Arguments outside -1 to 1 give NaN, here and in Acos.
    return Unary([](double d) { return std::asin(d); }, nArgs, pArgs, pResult);
}

int32_t math_extensions::Acos(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    return Unary([](double d) { return std::acos(d); }, nArgs, pArgs, pResult);
}

int32_t math_extensions::Atan2(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // The order matters: 1 and 0 give about 1.5708, 0 and 1 give 0.
    if (pResult)
        pResult->SetFloating(std::atan2(Argument(nArgs, pArgs, 0), Argument(nArgs, pArgs, 1)));
    return 1;
}

int32_t math_extensions::DegToRad(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // 90 gives about 1.5708. RadToDeg must use the same constant, or a value converted there and
    // back would drift by more than rounding.
    return Unary([](double d) { return d * kAnglePi / 180.0; }, nArgs, pArgs, pResult);
}

int32_t math_extensions::RadToDeg(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    return Unary([](double d) { return d * 180.0 / kAnglePi; }, nArgs, pArgs, pResult);
}

int32_t math_extensions::Exp(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // Arguments above about 709.78 overflow to infinity.
    return Unary([](double d) { return std::exp(d); }, nArgs, pArgs, pResult);
}

int32_t math_extensions::Log(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // Natural logarithm: 0 gives minus infinity, a negative argument NaN.
    return Unary([](double d) { return std::log(d); }, nArgs, pArgs, pResult);
}

int32_t math_extensions::Log10(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // Base 10, so 1000 gives 3; zero and negative arguments behave as in Log.
    return Unary([](double d) { return std::log10(d); }, nArgs, pArgs, pResult);
}
