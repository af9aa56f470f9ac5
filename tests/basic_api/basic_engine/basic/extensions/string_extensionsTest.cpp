// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the built-in text functions, called directly as the engine calls a host procedure.
#include "basic/extensions/string_extensions.h"

#include "basic_api/basic_engine/support/BuiltinCall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using BuiltinCall::Call;
using BuiltinCall::Floating;
using BuiltinCall::Text;

std::string TextOf(BasicVariant value)
{
    EXPECT_EQ(value.GetType(), BasicVariant::kString);
    return value.GetString();
}
} // namespace

TEST(string_extensionsTest, LenCountsTheTextOfEveryType)
{
    BasicVariant len = Call(string_extensions::Len, {BasicVariant(123)});
    EXPECT_EQ(len.GetType(), BasicVariant::kInteger);
    EXPECT_EQ(len.GetInteger(), 3);
    EXPECT_EQ(Call(string_extensions::Len, {Floating(1.5)}).GetInteger(), 3);
    EXPECT_EQ(Call(string_extensions::Len, {Text("")}).GetInteger(), 0);
}

TEST(string_extensionsTest, InstrCountsFromZero)
{
    const BasicVariant t = Text("abcabc");
    EXPECT_EQ(
        Call(string_extensions::Instr, {t, Call(string_extensions::Chr, {BasicVariant(99)})}).GetInteger(),
        2);
    EXPECT_EQ(Call(string_extensions::Instr, {t, Text("x")}).GetInteger(), -1);
    EXPECT_EQ(Call(string_extensions::Instr, {t, Text("")}).GetInteger(), 0);
    EXPECT_EQ(Call(string_extensions::Instr, {t, Text("C")}).GetInteger(), -1); // with case
}

TEST(string_extensionsTest, CuttingClampsStartAndLength)
{
    struct Case
    {
        const char* pszId;
        BasicExtensionProc pProc;
        std::vector<int32_t> numbers;
        const char* pszExpected;
    };
    const Case cases[] = {
        {"mid 1 3", string_extensions::Mid, {1, 3}, "ell"},
        {"mid -2 2", string_extensions::Mid, {-2, 2}, "he"},
        {"mid 3 99", string_extensions::Mid, {3, 99}, "lo"},
        {"mid 9 2", string_extensions::Mid, {9, 2}, ""},
        {"mid 1 -1", string_extensions::Mid, {1, -1}, ""},
        {"left 2", string_extensions::Left, {2}, "he"},
        {"left -1", string_extensions::Left, {-1}, ""},
        {"left 0", string_extensions::Left, {0}, ""},
        {"left 9", string_extensions::Left, {9}, "hello"},
        {"right 2", string_extensions::Right, {2}, "lo"},
        {"right -1", string_extensions::Right, {-1}, ""},
        {"right 0", string_extensions::Right, {0}, ""},
        {"right 9", string_extensions::Right, {9}, "hello"},
    };
    for (const Case& c : cases)
    {
        std::vector<BasicVariant> args{Text("hello")};
        for (int32_t n : c.numbers)
            args.emplace_back(n);
        EXPECT_EQ(TextOf(Call(c.pProc, args)), c.pszExpected) << c.pszId;
    }
}

TEST(string_extensionsTest, TrimsRemoveSpacesOnly)
{
    EXPECT_EQ(TextOf(Call(string_extensions::Trim, {Text("  a b  ")})), "a b");
    EXPECT_EQ(TextOf(Call(string_extensions::LTrim, {Text("  a b  ")})), "a b  ");
    EXPECT_EQ(TextOf(Call(string_extensions::RTrim, {Text("  a b  ")})), "  a b");
    EXPECT_EQ(TextOf(Call(string_extensions::Trim, {Text("\t a\n ")})), "\t a\n");
    EXPECT_EQ(TextOf(Call(string_extensions::Trim, {Text("   ")})), "");
}

TEST(string_extensionsTest, CaseChangesAsciiLettersOnly)
{
    EXPECT_EQ(TextOf(Call(string_extensions::UCase, {Text("abc-Xy\xe9")})), "ABC-XY\xe9");
    EXPECT_EQ(TextOf(Call(string_extensions::LCase, {Text("ABC-xY\xc9")})), "abc-xy\xc9");
    EXPECT_EQ(TextOf(Call(string_extensions::UCase, {BasicVariant(12)})), "12");
}

TEST(string_extensionsTest, ChrTakesTheLowByteOfEachArgumentAndAscReadsItSigned)
{
    EXPECT_EQ(TextOf(Call(string_extensions::Chr, {BasicVariant(72), BasicVariant(105)})), "Hi");
    EXPECT_EQ(TextOf(Call(string_extensions::Chr, {BasicVariant(321)})), "A");
    EXPECT_EQ(TextOf(Call(string_extensions::Chr, {})), "");

    EXPECT_EQ(Call(string_extensions::Asc, {Call(string_extensions::Chr, {BasicVariant(65)})}).GetInteger(),
              65);
    EXPECT_EQ(Call(string_extensions::Asc, {Call(string_extensions::Chr, {BasicVariant(233)})}).GetInteger(),
              -23);
    EXPECT_EQ(Call(string_extensions::Asc, {Text("")}).GetInteger(), 0);
}
