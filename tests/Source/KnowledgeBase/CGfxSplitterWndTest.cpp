// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the flat splitter: the panes start 8 pixels down under an etched line in the button
// face colour, the bar is 4 pixels wide, no tracking while a pane is hidden, and a column below
// its minimum gives its width to the column before it.
#include "Dialogs/Controls/CGfxSplitterWnd.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CFrameWnd.h"
#include "ui/CStatic.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"

#include "Source/ProgramResourcesTest.h"

#include <gtest/gtest.h>

namespace
{
class CGfxSplitterWndTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        ASSERT_TRUE(m_splitter.CreateStatic(m_pFrame, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST));
        m_splitter.MoveWindow(0, 0, 300, 200);
        for (int col = 0; col < 2; ++col)
            ASSERT_TRUE(m_panes[col].Create("pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_splitter,
                                            static_cast<UINT>(m_splitter.IdFromRowCol(0, col))));
        m_splitter.SetColumnInfo(0, 100, 10);
        m_splitter.RecalcLayout();
    }
    void TearDown() override
    {
        m_pFrame->DestroyWindow();
        ProgramResourcesTest::TearDown();
    }
    CRect paneRect(int col)
    {
        CRect rect;
        m_panes[col].GetWindowRect(&rect);
        m_splitter.ScreenToClient(&rect);
        return rect;
    }
    // The point where the split bar lies.
    LPARAM barPoint() { return MAKELPARAM(paneRect(0).right + 1, 100); }

    CFrameWnd* m_pFrame = nullptr;
    CGfxSplitterWnd m_splitter;
    CStatic m_panes[2];
};
} // namespace

TEST_F(CGfxSplitterWndTest, PanesStartEightPixelsDownBesideAFourPixelBar)
{
    EXPECT_EQ(paneRect(0), CRect(0, 8, 100, 200));
    EXPECT_EQ(paneRect(1), CRect(104, 8, 300, 200));
}

TEST_F(CGfxSplitterWndTest, EtchedLineAlongTheTopAndButtonFaceBelowIt)
{
    m_panes[0].ShowWindow(SW_HIDE);
    m_panes[1].ShowWindow(SW_HIDE);
    CBitmap bitmap;
    ASSERT_TRUE(AfxRenderWindowToBitmap(&m_splitter, bitmap));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    EXPECT_EQ(dc.GetPixel(50, 0), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(dc.GetPixel(50, 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    for (int y = 2; y < 8; ++y)
        EXPECT_EQ(dc.GetPixel(50, y), ::GetSysColor(COLOR_BTNFACE)) << y;
    EXPECT_EQ(dc.GetPixel(102, 100), ::GetSysColor(COLOR_BTNFACE)) << "the bar";
    dc.SelectObject(pOld);
}

TEST_F(CGfxSplitterWndTest, DraggingTheBarMovesItUnlessAPaneIsHidden)
{
    m_splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, barPoint());
    m_splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(151, 100));
    m_splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(151, 100));
    EXPECT_EQ(paneRect(0).right, 150);

    m_splitter.HidePane(0, 1);
    const int before = m_splitter.GetColumnIdeal(0);
    m_splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(before + 1, 100));
    m_splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 100));
    m_splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, 100));
    EXPECT_EQ(m_splitter.GetColumnIdeal(0), before) << "no tracking while a pane is hidden";
}

TEST_F(CGfxSplitterWndTest, AColumnBelowItsMinimumGivesItsWidthToThePreviousOne)
{
    m_splitter.SetColumnInfo(0, 290, 10);
    m_splitter.SetColumnInfo(1, 0, 20);
    m_splitter.RecalcLayout();
    int cx = 0;
    int cxMin = 0;
    m_splitter.GetColumnInfo(1, cx, cxMin);
    EXPECT_EQ(cx, 0);
    EXPECT_FALSE(m_panes[1].IsWindowVisible());
    m_splitter.GetColumnInfo(0, cx, cxMin);
    EXPECT_EQ(cx, 296) << "the rest after the bar went to the first column";
}

TEST_F(CGfxSplitterWndTest, DraggingShowsASolidInvertedBandAndMovesThePanesOnRelease)
{
    m_splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, barPoint());
    EXPECT_EQ(m_splitter.GetTrackerRect(), CRect(100, 8, 104, 200)) << "over the bar, below the top gap";
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&m_splitter, image));
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(image.At(102, 100), RGB(255 - GetRValue(face), 255 - GetGValue(face), 255 - GetBValue(face)))
        << "solid: every pixel of the bar inverted";
    EXPECT_EQ(image.At(102, 4), face) << "the top gap is not part of the band";
    m_splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(171, 100));
    EXPECT_EQ(m_splitter.GetTrackerRect(), CRect(170, 8, 174, 200));
    EXPECT_EQ(paneRect(0).right, 100) << "the panes wait for the release";
    m_splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(171, 100));
    EXPECT_TRUE(m_splitter.GetTrackerRect().IsRectEmpty());
    EXPECT_EQ(paneRect(0).right, 170);
    EXPECT_EQ(paneRect(1).left, 174);
}

TEST_F(CGfxSplitterWndTest, APaneWithAClientEdgeLiesTwoPixelsLargerOnEverySide)
{
    m_panes[1].ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    m_splitter.RecalcLayout();
    EXPECT_EQ(paneRect(0), CRect(0, 8, 100, 200));
    EXPECT_EQ(paneRect(1), CRect(102, 6, 302, 202));
    m_splitter.RecalcLayout();
    EXPECT_EQ(paneRect(1), CRect(102, 6, 302, 202)) << "not grown again";
}
