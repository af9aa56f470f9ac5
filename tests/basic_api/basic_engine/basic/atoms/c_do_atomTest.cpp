// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the do loop: its condition before or after the body, while or until, or none.
#include "basic/atoms/c_do_atom.h"

#include "basic/c_expression.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using E = c_expression;

TEST(c_do_atomTest, EachFormRunsItsPasses)
{
    // n counts the passes of the body; the condition reads n.
    enum Place
    {
        kBefore,
        kAfter,
        kNone
    };
    struct Row
    {
        const char* pszId;
        Place nPlace;
        int32_t nKind;
        std::function<c_expression*(AdaptorAssembler&)> condition;
        const char* pszPasses;
    };
    auto below3 = [](AdaptorAssembler& a) { return a.Op(E::kLess, a.Var("n"), a.Int(3)); };
    auto from3 = [](AdaptorAssembler& a) { return a.Op(E::kGreaterOrEqual, a.Var("n"), a.Int(3)); };
    auto never = [](AdaptorAssembler& a) { return a.Int(0); };
    auto always = [](AdaptorAssembler& a) { return a.Float(1.5); };
    const Row rows[] = {
        {"do while n < 3", kBefore, c_do_atom::kWhile, below3, "3"},
        {"do until n >= 3", kBefore, c_do_atom::kUntil, from3, "3"},
        {"loop while n < 3", kAfter, c_do_atom::kWhile, below3, "3"},
        {"loop until n >= 3", kAfter, c_do_atom::kUntil, from3, "3"},
        {"do while 0", kBefore, c_do_atom::kWhile, never, "0"},
        {"do until 1.5", kBefore, c_do_atom::kUntil, always, "0"},
        {"loop while 0 runs once", kAfter, c_do_atom::kWhile, never, "1"},
        {"loop until true at once runs once", kAfter, c_do_atom::kUntil, always, "1"},
        {"no condition, left by goto", kNone, c_do_atom::kWhile, nullptr, "4"},
    };
    for (const Row& row : rows)
    {
        AdaptorAssembler a;
        a.Assign("n", a.Int(0));
        auto body = [&]
        {
            a.Assign("n", a.Op(E::kAdd, a.Var("n"), a.Int(1)));
            if (row.nPlace == kNone)
                a.If(a.Op(E::kEqual, a.Var("n"), a.Int(4)), [&] { a.Goto("out"); });
        };
        if (row.nPlace == kBefore)
            a.DoBefore(row.nKind, row.condition(a), body);
        else if (row.nPlace == kAfter)
            a.DoAfter(row.nKind, row.condition(a), body);
        else
            a.Do(body);
        a.Label("out");
        a.Run();
        EXPECT_EQ(a.Text("n"), row.pszPasses) << row.pszId;
    }
}

TEST(c_do_atomTest, EnteredAgainTheConditionAfterTheBodyWaitsForAPass)
{
    // The loop ended through its test, so the next entry runs the body before it tests.
    AdaptorAssembler a;
    a.Assign("n", a.Int(0));
    a.For("j", a.Int(1), a.Int(2), nullptr,
          [&] {
              a.DoAfter(c_do_atom::kWhile, a.Int(0),
                        [&] { a.Assign("n", a.Op(E::kAdd, a.Var("n"), a.Int(1))); });
          });
    a.Run();
    EXPECT_EQ(a.Text("n"), "2");
}
} // namespace
