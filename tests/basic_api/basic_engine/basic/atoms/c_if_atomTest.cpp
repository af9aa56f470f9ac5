// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the if branch: a condition is true when its integer conversion is not 0.
#include "basic/atoms/c_if_atom.h"

#include "basic/c_expression.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
TEST(c_if_atomTest, AConditionIsTrueWhenItsIntegerConversionIsNotZero)
{
    struct Row
    {
        const char* pszId;
        std::function<c_expression*(AdaptorAssembler&)> condition;
        const char* pszTaken;
    };
    const Row rows[] = {
        {"0.9", [](AdaptorAssembler& a) { return a.Float(0.9); }, "else"},
        {"-0.9", [](AdaptorAssembler& a) { return a.Float(-0.9); }, "else"},
        {"1.5", [](AdaptorAssembler& a) { return a.Float(1.5); }, "then"},
        {"2x", [](AdaptorAssembler& a) { return a.Str("2x"); }, "then"},
        {"abc", [](AdaptorAssembler& a) { return a.Str("abc"); }, "else"},
        {"-1", [](AdaptorAssembler& a) { return a.Int(-1); }, "then"},
        {"0", [](AdaptorAssembler& a) { return a.Int(0); }, "else"},
    };
    for (const Row& row : rows)
    {
        AdaptorAssembler a;
        a.Assign("taken", a.Str(""));
        a.If(
            row.condition(a), [&] { a.Append("taken", a.Str("then")); },
            [&] { a.Append("taken", a.Str("else")); });
        a.Append("taken", a.Str("."));
        a.Run();
        EXPECT_EQ(a.Text("taken"), std::string(row.pszTaken) + ".") << row.pszId;
    }
}

TEST(c_if_atomTest, WithoutElseAFalseConditionGoesOnAfterTheIf)
{
    AdaptorAssembler a;
    a.Assign("taken", a.Str(""));
    a.If(a.Int(0), [&] { a.Append("taken", a.Str("then")); });
    a.Append("taken", a.Str("after"));
    a.Run();
    EXPECT_EQ(a.Text("taken"), "after");
}
} // namespace
