// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the built-in number functions, called directly as the engine calls a host procedure.
#include "basic/extensions/math_extensions.h"

#include "basic_api/basic_engine/support/BuiltinCall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using BuiltinCall::Call;
using BuiltinCall::Floating;
using BuiltinCall::Text;

double FloatingOf(BasicVariant value)
{
    EXPECT_EQ(value.GetType(), BasicVariant::kFloating);
    return value.GetFloating();
}
} // namespace

TEST(math_extensionsTest, AbsKeepsIntegersAndReadsTextsAsFloating)
{
    BasicVariant integer = Call(math_extensions::Abs, {BasicVariant(-3)});
    EXPECT_EQ(integer.GetType(), BasicVariant::kInteger);
    EXPECT_EQ(integer.GetInteger(), 3);
    EXPECT_EQ(FloatingOf(Call(math_extensions::Abs, {Floating(-2.5)})), 2.5);
    BasicVariant text;
    text.SetString("-4");
    EXPECT_EQ(FloatingOf(Call(math_extensions::Abs, {text})), 4.0);
    EXPECT_EQ(Call(math_extensions::Abs, {BasicVariant(std::numeric_limits<int32_t>::min())}).GetInteger(),
              std::numeric_limits<int32_t>::min());
}

TEST(math_extensionsTest, FunctionsGiveTheLibraryResults)
{
    EXPECT_EQ(FloatingOf(Call(math_extensions::Sqr, {BasicVariant(9)})), 3.0);
    EXPECT_EQ(FloatingOf(Call(math_extensions::Hypot, {BasicVariant(3), BasicVariant(4)})), 5.0);
    EXPECT_EQ(FloatingOf(Call(math_extensions::Atan2, {BasicVariant(1), BasicVariant(0)})),
              3.141592653589793 / 2);
    EXPECT_EQ(FloatingOf(Call(math_extensions::Exp, {BasicVariant(0)})), 1.0);
    EXPECT_EQ(FloatingOf(Call(math_extensions::Log10, {BasicVariant(1000)})), 3.0);
    EXPECT_EQ(FloatingOf(Call(math_extensions::Cos, {BasicVariant(0)})), 1.0);
    EXPECT_DOUBLE_EQ(FloatingOf(Call(math_extensions::Sin, {Floating(3.141592653589793 / 2)})), 1.0);
}

TEST(math_extensionsTest, AngleConversionsUseFifteenDigitsOfPi)
{
    const double dRadToDeg = FloatingOf(Call(math_extensions::RadToDeg, {Floating(3.141592653589793)}));
    EXPECT_NE(dRadToDeg, 180.0);
    EXPECT_NEAR(dRadToDeg, 180.0, 1e-9);
    EXPECT_EQ(FloatingOf(Call(math_extensions::DegToRad, {BasicVariant(180)})), 3.14159265358979);
}

TEST(math_extensionsTest, DomainErrorsGiveNaNOrInfinity)
{
    EXPECT_TRUE(std::isnan(FloatingOf(Call(math_extensions::Sqr, {BasicVariant(-1)}))));
    EXPECT_TRUE(std::isnan(FloatingOf(Call(math_extensions::Asin, {BasicVariant(2)}))));
    EXPECT_TRUE(std::isnan(FloatingOf(Call(math_extensions::Acos, {BasicVariant(-2)}))));
    const double dLogZero = FloatingOf(Call(math_extensions::Log, {BasicVariant(0)}));
    EXPECT_TRUE(std::isinf(dLogZero) && dLogZero < 0);
}
