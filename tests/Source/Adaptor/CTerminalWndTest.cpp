// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the "Terminal" window driven by scripts run through the engine: the ring of 256 line
// slots as drawn, cls, a prompt with its answer, the keys, the scroll bars and the caret with the
// measured font, closing during input and at other times, a stop, and the beep statement.
#include "AdaptorWindowsTestSupport.h"

#include "core/WinMessages.h"
#include "ui/WinUser.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <utility>
#include <vector>

namespace
{
class CTerminalWndTest : public AdaptorWindowsTest
{
protected:
    // Whether the window draws anything in the band of the client row.
    static bool RowHasText(int nRow)
    {
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(TerminalWnd(), image));
        const int nHeight = Terminal().GetLineHeight();
        const COLORREF background = ::GetSysColor(COLOR_WINDOW);
        const int nWidth = std::min(image.cx, 200);
        return image.Count(background, 0, nRow * nHeight, nWidth, (nRow + 1) * nHeight) < nWidth * nHeight;
    }
};

std::vector<std::pair<DWORD, DWORD>> g_beeps;
BOOL recordBeep(DWORD dwFreq, DWORD dwDuration)
{
    g_beeps.emplace_back(dwFreq, dwDuration);
    return TRUE;
}
} // namespace

TEST_F(CTerminalWndTest, TheWindowAsItIsMade)
{
    CTerminalWnd* pWnd = TerminalWnd();
    ASSERT_NE(pWnd, nullptr);
    CString caption;
    pWnd->GetWindowText(caption);
    EXPECT_STREQ(caption, "Terminal");
    CRect rect;
    pWnd->GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(100, 100, 500, 400));
    EXPECT_FALSE(pWnd->IsWindowVisible()) << "made hidden";
    EXPECT_TRUE(pWnd->GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(pWnd->GetStyle() & WS_HSCROLL);
    EXPECT_TRUE(pWnd->GetExStyle() & WS_EX_CLIENTEDGE);
    char className[64] = {};
    ::GetClassName(pWnd->GetSafeHwnd(), className, sizeof className);
    EXPECT_STREQ(className, "OrnithTerminal");
}

TEST_F(CTerminalWndTest, TheSlotsFillAndTheOldestLineIsNotDrawn)
{
    Run({"for i = 1 to 255", "print i", "next"});
    EXPECT_TRUE(TerminalWnd()->IsWindowVisible()) << "the first print shows it";
    EXPECT_EQ(Terminal().GetLineCount(), 256);
    EXPECT_STREQ(Terminal().GetLine(1), "1");
    Run({"print 256"});
    EXPECT_EQ(Terminal().GetLineCount(), 256);
    EXPECT_STREQ(Terminal().GetLine(0), "1");
    EXPECT_STREQ(Terminal().GetLine(255), "256");
    Run({"print 257"});
    EXPECT_STREQ(Terminal().GetLine(0), "2") << "every further line drops the oldest";
    EXPECT_STREQ(Terminal().GetLine(255), "257");

    // At the top of the scrolled-back view slot 0 stays empty, slot 1 shows "3".
    TerminalWnd()->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0));
    ASSERT_EQ(Terminal().GetFirstVisibleLine(), 0);
    EXPECT_FALSE(RowHasText(0));
    EXPECT_TRUE(RowHasText(1));
}

TEST_F(CTerminalWndTest, ClsPutsTheNextLineOnTheSecondRow)
{
    Run({"print \"a\"", "print \"b\"", "cls", "print \"c\""});
    EXPECT_EQ(Terminal().GetLineCount(), 2);
    EXPECT_STREQ(Terminal().GetLine(1), "c");
    EXPECT_FALSE(RowHasText(0));
    EXPECT_TRUE(RowHasText(1));
    EXPECT_FALSE(RowHasText(2));
}

TEST_F(CTerminalWndTest, AnAnswerStaysOnItsPromptsLine)
{
    Start({"input \"Name?\", a", "print a"});
    ASSERT_TRUE(WaitForInput());
    CTerminalWnd* pWnd = TerminalWnd();
    EXPECT_TRUE(pWnd->IsWindowVisible());
    EXPECT_EQ(::GetFocus(), pWnd->GetSafeHwnd());
    AfxTestTypeText(pWnd, "xBo");
    for (const char* pszKey : {"Home", "Delete", "End", "Delete"})
        AfxTestKeyPress(pWnd, pszKey);
    AfxTestTypeText(pWnd, "b");
    AfxTestKeyPress(pWnd, "Left");
    AfxTestKeyPress(pWnd, "Right");
    EXPECT_EQ(Terminal().GetInputText(), "Bob");
    AfxTestKeyPress(pWnd, "Return");
    ASSERT_TRUE(WaitForEnd());
    const int32_t nCount = Terminal().GetLineCount();
    EXPECT_STREQ(Terminal().GetLine(nCount - 2), "Name?Bob");
    EXPECT_STREQ(Terminal().GetLine(nCount - 1), "Bob") << "the next print starts below";

    AfxTestTypeText(pWnd, "zz");
    AfxTestKeyPress(pWnd, "Return");
    EXPECT_EQ(Terminal().GetInputText(), "") << "typing outside input mode changes nothing";
    EXPECT_EQ(Terminal().GetLineCount(), nCount);
}

TEST_F(CTerminalWndTest, ScrollBarsAndCaretWithTheMeasuredFont)
{
    Run({"print \"first\""});
    ASSERT_TRUE(RowHasText(1)) << "the first paint measures the font";
    const int32_t cw = Terminal().GetCharWidth();
    const int32_t lh = Terminal().GetLineHeight();
    ASSERT_GT(cw, 0);
    ASSERT_GT(lh, 0);
    CTerminalWnd* pWnd = TerminalWnd();
    CRect client;
    pWnd->GetClientRect(&client);

    Start({"for i = 1 to 40", "print i", "next", "input \"?\", a"});
    ASSERT_TRUE(WaitForInput());
    SCROLLINFO vertical{sizeof(SCROLLINFO), SIF_ALL};
    ASSERT_TRUE(pWnd->GetScrollInfo(SB_VERT, &vertical));
    const int32_t nCount = Terminal().GetLineCount();
    EXPECT_EQ(nCount, 43);
    EXPECT_EQ(vertical.nMin, 0);
    EXPECT_EQ(vertical.nMax, nCount);
    EXPECT_EQ(static_cast<int>(vertical.nPage), client.Height() / lh);
    EXPECT_EQ(vertical.nPos, nCount - client.Height() / lh) << "the view at the bottom";

    const int32_t nTyped = client.Width() / cw + 10;
    AfxTestTypeText(pWnd, std::string(static_cast<size_t>(nTyped), 'w').c_str());
    const int32_t nColumns = 1 + nTyped; // the prompt "?" and the answer
    const int32_t nHorz = nColumns - client.Width() / cw + 2;
    EXPECT_EQ(Terminal().GetHorizontalPosition(), nHorz) << "the view followed the caret to the right";
    SCROLLINFO horizontal{sizeof(SCROLLINFO), SIF_ALL};
    ASSERT_TRUE(pWnd->GetScrollInfo(SB_HORZ, &horizontal));
    EXPECT_EQ(horizontal.nMax, nColumns);
    EXPECT_EQ(static_cast<int>(horizontal.nPage), client.Width() / cw);
    EXPECT_EQ(horizontal.nPos, nColumns - client.Width() / cw + 1) << "the bar stops at its last page";
    POINT caret{};
    ASSERT_TRUE(::GetCaretPos(&caret));
    EXPECT_EQ(caret.x, (nColumns - nHorz) * cw);
    EXPECT_EQ(caret.y, (nCount - vertical.nPos - 1) * lh);
    AfxTestKeyPress(pWnd, "Return");
    ASSERT_TRUE(WaitForEnd());
}

TEST_F(CTerminalWndTest, ClosingDuringInputEndsTheRunAndOtherwiseOnlyHides)
{
    Start({"input \"?\", a", "print \"after\""});
    ASSERT_TRUE(WaitForInput());
    TerminalWnd()->SendMessage(WM_CLOSE);
    ASSERT_TRUE(WaitForEnd());
    EXPECT_NE(LastLine(), "after") << "the run ended";
    EXPECT_FALSE(TerminalWnd()->IsWindowVisible());
    EXPECT_EQ(Terminal().IsOpen(), 0);
    ASSERT_NE(TerminalWnd(), nullptr) << "never destroyed";

    Run({"print \"shown\""});
    EXPECT_TRUE(TerminalWnd()->IsWindowVisible()) << "the next print shows it again";
    EXPECT_EQ(Terminal().IsOpen(), 1);
    TerminalWnd()->SendMessage(WM_CLOSE);
    EXPECT_FALSE(TerminalWnd()->IsWindowVisible());
    Run({"print \"again\""});
    EXPECT_TRUE(TerminalWnd()->IsWindowVisible());
    EXPECT_EQ(LastLine(), "again");
}

TEST_F(CTerminalWndTest, AStopDuringInputOrDialogHidesBothWindows)
{
    Start({"input \"?\", a"});
    ASSERT_TRUE(WaitForInput());
    BasicStop();
    EXPECT_EQ(BasicIsRunning(), 0);
    EXPECT_FALSE(TerminalWnd()->IsWindowVisible());
    EXPECT_FALSE(DialogWnd()->IsWindowVisible());

    Start({"print \"x\"", "a = 1", "dialog \"D\"", "\"a\", a", "enddialog"});
    ASSERT_TRUE(WaitForDialog());
    EXPECT_TRUE(TerminalWnd()->IsWindowVisible());
    BasicStop();
    EXPECT_EQ(BasicIsRunning(), 0);
    EXPECT_FALSE(TerminalWnd()->IsWindowVisible());
    EXPECT_FALSE(DialogWnd()->IsWindowVisible());
}

TEST_F(CTerminalWndTest, BeepSoundsOnceAtAThousandHertzForATenthOfASecond)
{
    g_beeps.clear();
    AfxSetBeepHook(&recordBeep);
    Run({"beep"});
    EXPECT_EQ(g_beeps, (std::vector<std::pair<DWORD, DWORD>>{{1000, 100}}));
}
