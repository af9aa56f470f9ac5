// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the built-in type tests and casts, called directly as the engine calls a host procedure.
#include "basic/extensions/cast_extensions.h"

#include "basic_api/basic_engine/support/BuiltinCall.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using BuiltinCall::Floating;
using BuiltinCall::Text;

BasicVariant Call(BasicExtensionProc pProc, BasicVariant arg)
{
    return BuiltinCall::Call(pProc, {arg});
}
} // namespace

TEST(cast_extensionsTest, TypeTestsAnswerByTheArgumentsType)
{
    EXPECT_EQ(Call(cast_extensions::IsString, Text("123")).GetInteger(), 1);
    EXPECT_EQ(Call(cast_extensions::IsString, BasicVariant(1)).GetInteger(), 0);
    EXPECT_EQ(Call(cast_extensions::IsInteger, Floating(1.0)).GetInteger(), 0);
    EXPECT_EQ(Call(cast_extensions::IsInteger, BasicVariant(1)).GetInteger(), 1);
    EXPECT_EQ(Call(cast_extensions::IsFloating, Floating(1.0)).GetInteger(), 1);
    EXPECT_EQ(Call(cast_extensions::IsFloating, Text("1.5")).GetInteger(), 0);
}

TEST(cast_extensionsTest, CastsConvert)
{
    BasicVariant integer = Call(cast_extensions::AsInteger, Text("12abc"));
    EXPECT_EQ(integer.GetType(), BasicVariant::kInteger);
    EXPECT_EQ(integer.GetInteger(), 12);
    EXPECT_EQ(Call(cast_extensions::AsInteger, Floating(2.9)).GetInteger(), 2);
    BasicVariant text = Call(cast_extensions::AsString, Floating(0.5));
    EXPECT_EQ(text.GetType(), BasicVariant::kString);
    EXPECT_EQ(std::string(text.GetString()), "0.5");
    BasicVariant floating = Call(cast_extensions::AsFloating, BasicVariant(3));
    EXPECT_EQ(floating.GetType(), BasicVariant::kFloating);
    EXPECT_EQ(floating.GetFloating(), 3.0);
}
