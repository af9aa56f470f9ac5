// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the terminal's state: the 256 line slots, the typed text kept on its prompt's line,
// typing outside input mode, the I/O event set on return and on close, the scroll bars and the
// view with a measured font, and the keys of the input line.
#include "basic/windows/c_terminal.h"

#include "core/KernelObjects.h"
#include "core/WinMessages.h"

#include <gtest/gtest.h>

#include <string>

TEST(c_terminalTest, TheSlotsFillAndThenDropTheOldestLine)
{
    c_terminal terminal(nullptr);
    for (int n = 1; n <= 255; ++n)
        terminal.PrintLine(std::to_string(n).c_str());
    EXPECT_EQ(terminal.GetLineCount(), 256);
    EXPECT_STREQ(terminal.GetLine(1), "1");
    terminal.PrintLine("256");
    EXPECT_EQ(terminal.GetLineCount(), 256);
    EXPECT_STREQ(terminal.GetLine(0), "1") << "the first printed line moved into slot 0";
    EXPECT_STREQ(terminal.GetLine(255), "256");
    terminal.PrintLine("257");
    EXPECT_STREQ(terminal.GetLine(0), "2");
    EXPECT_STREQ(terminal.GetLine(255), "257");
    terminal.PrintLine("");
    EXPECT_STREQ(terminal.GetLine(255), "");
}

TEST(c_terminalTest, InputEndsOnReturnOrCloseAndSetsTheEvent)
{
    HANDLE hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    c_terminal terminal(hEvent);
    terminal.Type("ignored");
    terminal.PressReturn();
    EXPECT_EQ(terminal.GetInputText(), "") << "typing outside input mode changes nothing";
    EXPECT_EQ(WaitForSingleObject(hEvent, 0), static_cast<DWORD>(WAIT_TIMEOUT));

    terminal.Show();
    terminal.PrintLine("Name?");
    terminal.BeginInput();
    terminal.Type("Bob");
    EXPECT_EQ(terminal.GetCaretColumn(), 3);
    terminal.PressReturn();
    EXPECT_EQ(terminal.IsInputMode(), 0);
    EXPECT_EQ(terminal.GetCaretColumn(), 0);
    EXPECT_EQ(WaitForSingleObject(hEvent, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_EQ(terminal.GetInputText(), "Bob");

    ResetEvent(hEvent);
    terminal.Close();
    EXPECT_EQ(terminal.IsOpen(), 0);
    EXPECT_FALSE(terminal.IsVisible());
    EXPECT_EQ(WaitForSingleObject(hEvent, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    terminal.Show();
    EXPECT_EQ(terminal.IsOpen(), 1) << "the next print opens it again";
    CloseHandle(hEvent);
}

namespace
{
// A terminal measured as a paint would measure an 8 x 16 font, in a 400 x 200 client area.
struct MeasuredTerminal
{
    c_terminal terminal{nullptr};
    MeasuredTerminal()
    {
        terminal.OnSize(400, 200);
        terminal.SetMetrics(8, 16);
    }
};
} // namespace

TEST(c_terminalTest, ScrollBarsFollowTheLinesOnceTheyFillTheView)
{
    MeasuredTerminal measured;
    c_terminal& terminal = measured.terminal;
    c_terminal::ScrollState vertical = terminal.GetVerticalScroll();
    EXPECT_FALSE(vertical.bEnabled);
    EXPECT_EQ(vertical.nPage, 12) << "200 / 16";
    for (int n = 1; n <= 11; ++n)
        terminal.PrintLine("x");
    EXPECT_EQ(terminal.GetFirstVisibleLine(), 0) << "12 rows still fit";
    terminal.PrintLine("x");
    vertical = terminal.GetVerticalScroll();
    EXPECT_TRUE(vertical.bEnabled);
    EXPECT_EQ(vertical.nMax, 13);
    EXPECT_EQ(terminal.GetFirstVisibleLine(), 1) << "the view follows to the bottom";
    EXPECT_EQ(vertical.nPos, 1);

    terminal.PrintLine(std::string(60, 'w').c_str());
    const c_terminal::ScrollState horizontal = terminal.GetHorizontalScroll();
    EXPECT_TRUE(horizontal.bEnabled);
    EXPECT_EQ(horizontal.nMax, 60);
    EXPECT_EQ(horizontal.nPage, 50) << "400 / 8";

    // Scroll bar messages: nothing before the start or past the last line, else one step.
    terminal.OnScroll(SB_VERT, SB_THUMBTRACK, 0);
    EXPECT_EQ(terminal.GetFirstVisibleLine(), 0);
    terminal.OnScroll(SB_VERT, SB_LINEUP, 0);
    EXPECT_EQ(terminal.GetFirstVisibleLine(), 0);
    terminal.OnScroll(SB_VERT, SB_PAGEDOWN, 0);
    EXPECT_EQ(terminal.GetFirstVisibleLine(), 1);
    terminal.OnScroll(SB_VERT, SB_THUMBTRACK, 13);
    EXPECT_EQ(terminal.GetFirstVisibleLine(), 13);
    terminal.OnScroll(SB_VERT, SB_LINEDOWN, 0);
    EXPECT_EQ(terminal.GetFirstVisibleLine(), 13) << "the last line is the end";
    terminal.OnScroll(SB_HORZ, SB_LINERIGHT, 0);
    EXPECT_EQ(terminal.GetHorizontalPosition(), 1);
    terminal.OnScroll(SB_HORZ, SB_ENDSCROLL, 0);
    EXPECT_EQ(terminal.GetHorizontalPosition(), 1);

    terminal.Clear();
    EXPECT_EQ(terminal.GetLineCount(), 1);
    EXPECT_EQ(terminal.GetFirstVisibleLine(), 0);
    EXPECT_EQ(terminal.GetHorizontalPosition(), 0);
    EXPECT_EQ(terminal.GetWidestLine(), 0);
    terminal.PrintLine("again");
    EXPECT_STREQ(terminal.GetLine(1), "again") << "the next line goes to the second row";
}

// The keys of the input line as the terminal's table gives them, on text with a two-byte
// character: the caret counts characters, Delete and Backspace remove whole ones.
TEST(c_terminalTest, TheInputLineKeys)
{
    MeasuredTerminal measured;
    c_terminal& terminal = measured.terminal;
    terminal.OnKeyDown(VK_END);
    terminal.OnChar('x');
    EXPECT_EQ(terminal.GetInputText(), "") << "nothing outside input mode";

    terminal.PrintLine("? ");
    terminal.BeginInput();
    terminal.Type("a\xc3\xa4z");
    EXPECT_EQ(terminal.GetCaretColumn(), 3);
    const struct
    {
        const char* id;
        UINT nKey;  // a key down, or 0
        UINT nChar; // a character, when no key
        const char* text;
        int32_t nColumn;
    } steps[] = {
        {"Delete at the end", VK_DELETE, 0, "a\xc3\xa4z", 3},
        {"Left", VK_LEFT, 0, "a\xc3\xa4z", 2},
        {"Backspace takes the whole character", 0, 8, "az", 1},
        {"Home", VK_HOME, 0, "az", 0},
        {"Left at column 0", VK_LEFT, 0, "az", 0},
        {"Backspace at column 0", 0, 8, "az", 0},
        {"Delete", VK_DELETE, 0, "z", 0},
        {"typed at the caret", 0, 0x20AC, "\xe2\x82\xacz", 1},
        {"Right", VK_RIGHT, 0, "\xe2\x82\xacz", 2},
        {"Right at the end", VK_RIGHT, 0, "\xe2\x82\xacz", 2},
        {"Tab types nothing", 0, 9, "\xe2\x82\xacz", 2},
        {"Home then End", VK_HOME, 0, "\xe2\x82\xacz", 0},
        {"End", VK_END, 0, "\xe2\x82\xacz", 2},
    };
    for (const auto& step : steps)
    {
        if (step.nKey)
            terminal.OnKeyDown(step.nKey);
        else
            terminal.OnChar(step.nChar);
        EXPECT_EQ(terminal.GetInputText(), step.text) << step.id;
        EXPECT_EQ(terminal.GetCaretColumn(), step.nColumn) << step.id;
    }
    const c_terminal::Caret caret = terminal.GetCaret();
    EXPECT_TRUE(caret.bShown);
    EXPECT_EQ(caret.x, (2 + 2) * 8) << "after the prompt and the two characters";
    EXPECT_EQ(caret.y, 16) << "the second row";
    EXPECT_EQ(terminal.GetWidestLine(), 4);
}

// Typing past the right edge moves the view so the caret stays two columns inside it; Home
// brings it back to the start.
TEST(c_terminalTest, TheViewFollowsTheCaretHorizontally)
{
    MeasuredTerminal measured;
    c_terminal& terminal = measured.terminal;
    terminal.PrintLine("Name?");
    terminal.BeginInput();
    terminal.Type(std::string(60, 'b').c_str());
    // x = (5 + 60) x 8; the view starts at 65 - 50 + 2 = 17 columns.
    EXPECT_EQ(terminal.GetHorizontalPosition(), 17);
    EXPECT_EQ(terminal.GetCaret().x, (65 - 17) * 8);
    EXPECT_EQ(terminal.GetHorizontalScroll().nPos, 17);
    EXPECT_EQ(terminal.GetHorizontalScroll().nMax, 65);
    terminal.OnKeyDown(VK_HOME);
    EXPECT_EQ(terminal.GetHorizontalPosition(), 5) << "the caret after the prompt at the left edge";
    EXPECT_EQ(terminal.GetCaret().x, 0);
    terminal.PressReturn();
    EXPECT_FALSE(terminal.GetCaret().bShown);
    terminal.PrintLine("next");
    EXPECT_STREQ(terminal.GetLine(1), ("Name?" + std::string(60, 'b')).c_str());
    EXPECT_EQ(terminal.GetHorizontalPosition(), 4) << "a short line brings the view back to its end";
}

TEST(c_terminalTest, ClosingDuringInputEndsIt)
{
    c_terminal terminal(nullptr);
    terminal.Show();
    terminal.BeginInput();
    terminal.Close();
    EXPECT_EQ(terminal.IsInputMode(), 0);
    terminal.Type("late");
    EXPECT_EQ(terminal.GetInputText(), "");
}
