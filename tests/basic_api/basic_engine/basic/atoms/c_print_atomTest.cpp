// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of print and cls on the headless terminal: items joined with nothing between them,
// numbers as their texts, an empty line without items; cls leaves a hidden terminal hidden and the
// next print starts on the second row again.
#include "basic/atoms/c_print_atom.h"

#include "basic/atoms/c_cls_atom.h"
#include "basic/windows/c_terminal.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class c_print_atomTest : public testing::Test
{
protected:
    void Print(std::vector<c_expression*> items)
    {
        auto* pAtom = a.Statement(new c_print_atom(a.Table(), terminal, a.NextLine()));
        for (c_expression* pItem : items)
            pAtom->AddExpression(pItem);
    }
    void Cls() { a.Statement(new c_cls_atom(a.Table(), terminal, a.NextLine())); }

    AdaptorAssembler a;
    c_terminal terminal{nullptr};
};
} // namespace

TEST_F(c_print_atomTest, ItemsAreJoinedIntoOneLine)
{
    Print({a.Str("a"), a.Int(1), a.Float(2.5)});
    Print({a.Int(1), a.Int(2), a.Str("x")}); // print 1, 2; "x"
    Print({a.Float(0.1)});
    Print({a.Float(1.5), a.Str(" "), a.Float(2.0)});
    Print({});
    EXPECT_FALSE(terminal.IsVisible());
    a.Run();
    EXPECT_TRUE(terminal.IsVisible());
    ASSERT_EQ(terminal.GetLineCount(), 6);
    EXPECT_STREQ(terminal.GetLine(0), "") << "the first row stays empty";
    const std::vector<std::string> expected = {"a12.5", "12x", "0.10000000000000000555", "1.5 2", ""};
    for (int32_t n = 0; n < 5; ++n)
        EXPECT_EQ(terminal.GetLine(n + 1), expected[static_cast<size_t>(n)]) << n;
}

TEST_F(c_print_atomTest, ClsDoesNotShowTheTerminalAndTheNextLineStartsOnTheSecondRow)
{
    terminal.PrintLine("old");
    terminal.PrintLine("older");
    Cls();
    a.Run();
    EXPECT_FALSE(terminal.IsVisible());
    EXPECT_EQ(terminal.GetLineCount(), 1);

    AdaptorAssembler b;
    auto* pAtom = b.Statement(new c_print_atom(b.Table(), terminal, b.NextLine()));
    pAtom->AddExpression(b.Str("new"));
    b.Run();
    EXPECT_TRUE(terminal.IsVisible());
    EXPECT_EQ(terminal.GetLineCount(), 2);
    EXPECT_STREQ(terminal.GetLine(1), "new");
}
