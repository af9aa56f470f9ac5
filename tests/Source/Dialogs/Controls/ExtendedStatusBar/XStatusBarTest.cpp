// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the self-painting status bar: pane records per state, the fall-back to the bar's own
// text, bitmap placement, saved panes, progress panes, scrolling and its timer, XPaneText, the
// mouse messages passed to the owner, and a bar that cannot be made.
#include "Source/StatusBarTestSupport.h"

#include "Dialogs/Controls/ExtendedStatusBar/XPaneText.h"
#include "Dialogs/Controls/ExtendedStatusBar/XStatusBar.h"

#include "ui/CClientDC.h"
#include "ui/CFont.h"
#include "ui/CProgressCtrl.h"
#include "ui/MessageBoxTestHooks.h"

namespace
{
// Checks an XStatusBar of three panes inside a real frame, partly by reading its pane records and
// partly by rendering the bar and looking at pixels. Pane 0 stretches and serves the text and
// scroll tests; panes 1 and 2 take bitmaps, progress controls, saved copies and the timer.
// Painting is more than output here: a paint moves a scrolling pane's offset on and starts or
// stops the scroll timer. The tests therefore call Render() before they read such state, and the
// order of mode change, paint and check matters.
class XStatusBarTest : public StatusBarTest
{
protected:
    void SetUp() override
    {
        StatusBarTest::SetUp();
        const UINT ids[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
        ASSERT_TRUE(m_bar.CreateStatusBar(m_pFrame, ids, 3, SBPS_STRETCH));
        m_pFrame->RecalcLayout();
    }
    CRect Pane(int nIndex)
    {
        CRect rect;
        m_bar.GetItemRect(nIndex, &rect);
        // Leaves out the one-pixel edge of the item, so that colour checks see only the pane's
        // content.
        rect.DeflateRect(1, 1);
        return rect;
    }
    AFX_RENDERED_WINDOW Render()
    {
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(&m_bar, image));
        return image;
    }
    int TextWidth(const CString& text)
    {
        CClientDC dc(&m_bar);
        CFont font;
        font.CreateFontIndirect(&m_bar.GetXPaneInfo(0).GetLogFont());
        CFont* pOld = dc.SelectObject(&font);
        const int cx = dc.GetTextExtent(text).cx;
        // The font was declared after the DC and is destroyed before it, so it must be selected
        // out first.
        dc.SelectObject(pOld);
        return cx;
    }
    XStatusBar m_bar;
};
} // namespace

TEST_F(XStatusBarTest, PaneShowsTheRecordOfItsStateOrElseTheBarsOwnText)
{
    struct Case
    {
        const char* id;
        BOOL bDisabled;
        const char* recordText; // for both states
        const char* ownText;
        COLORREF bk;
        COLORREF fg;
        bool bTextDrawn;
    };
    const COLORREF bkOn = RGB(10, 200, 10), bkOff = RGB(200, 10, 10);
    const COLORREF fgOn = RGB(0, 0, 255), fgOff = RGB(255, 255, 0);
    const Case cases[] = {
        {"own text, enabled", FALSE, "", "WWWW", bkOn, fgOn, true},
        {"own text, disabled", TRUE, "", "WWWW", bkOff, fgOff, true},
        {"record text wins", FALSE, "WWWW", "", bkOn, fgOn, true},
        {"nothing to show", FALSE, "", "", bkOn, fgOn, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // All cases share one bar, so each pass sets both states' colours, both texts and the
        // style again; a setting left out would leak in from the case before.
        m_bar.SetBkColor(0, bkOn, bkOff);
        m_bar.SetFgColor(0, fgOn, fgOff);
        m_bar.SetText(0, c.recordText, c.recordText);
        m_bar.SetPaneText(0, c.ownText);
        m_bar.SetPaneStyle(0, SBPS_STRETCH | (c.bDisabled ? SBPS_DISABLED : 0));
        const CRect rect = Pane(0);
        const AFX_RENDERED_WINDOW image = Render();
        // The background is sampled near the top right corner, and it is expected in the state's
        // colour even when there is no text.
        EXPECT_EQ(image.At(rect.right - 3, rect.top + 1), c.bk);
        EXPECT_EQ(image.Count(c.fg, rect.left, rect.top, rect.right, rect.bottom) > 0, c.bTextDrawn);
    }
}

TEST_F(XStatusBarTest, BitmapPaneIsPlacedByItsFormatFlagsOrStretched)
{
    struct Case
    {
        const char* id;
        DWORD dwMode;
        bool bTopLeft, bBottomRight;
    };
    const Case cases[] = {
        {"top left", PaneModeBitmap, true, false},
        {"bottom right", PaneModeBitmap | DT_RIGHT | DT_BOTTOM, false, true},
        {"stretched", PaneModeBitmap | PaneModeStretch, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        m_bar.SetMode(1, c.dwMode);
        m_bar.SetText(1, "IDB_TEST", "IDB_TEST");
        const CRect rect = Pane(1);
        // In a pane too narrow, a bitmap placed in one corner could also colour the opposite one
        // and the cases could not be told apart.
        ASSERT_GT(rect.Width(), 12);
        const AFX_RENDERED_WINDOW image = Render();
        EXPECT_EQ(image.At(rect.left, rect.top) == kBitmapColour, c.bTopLeft);
        EXPECT_EQ(image.At(rect.right - 1, rect.bottom - 1) == kBitmapColour, c.bBottomRight);
    }
    // A name that is no bitmap draws nothing.
    m_bar.SetMode(1, PaneModeBitmap | PaneModeStretch);
    m_bar.SetText(1, "IDB_NONE", "IDB_NONE");
    const CRect rect = Pane(1);
    EXPECT_EQ(Render().Count(kBitmapColour, rect.left, rect.top, rect.right, rect.bottom), 0);
}

TEST_F(XStatusBarTest, SecondSaveKeepsTheFirstCopyAndRestoreWithoutSaveChangesNothing)
{
    m_bar.SetFgColor(2, RGB(1, 1, 1), RGB(2, 2, 2));
    m_bar.SavePane(2);
    m_bar.SetFgColor(2, RGB(3, 3, 3), RGB(4, 4, 4));
    m_bar.SavePane(2);
    m_bar.SetFgColor(2, RGB(5, 5, 5), RGB(6, 6, 6));
    // The restore brings back colours 1 and 2, not 3 and 4: while a copy is held, another save
    // leaves it alone.
    m_bar.RestorePane(2);
    EXPECT_EQ(m_bar.GetFgColor(2, TRUE), RGB(1, 1, 1));
    EXPECT_EQ(m_bar.GetFgColor(2, FALSE), RGB(2, 2, 2));
    m_bar.SetFgColor(2, RGB(7, 7, 7), RGB(8, 8, 8));
    // The first restore used up the copy, so this one finds none and the colours just set stay.
    m_bar.RestorePane(2);
    EXPECT_EQ(m_bar.GetFgColor(2, TRUE), RGB(7, 7, 7));
}

TEST_F(XStatusBarTest, ProgressPaneHoldsAControlThatARestoredCopyDoesNotHave)
{
    m_bar.SetMode(1, PaneModeProgress | PaneModeSmooth);
    CProgressCtrl* pProgress = m_bar.GetProgressCtrl(1);
    ASSERT_NE(pProgress, nullptr);
    EXPECT_EQ(pProgress->GetParent(), &m_bar);
    EXPECT_TRUE(pProgress->GetStyle() & PBS_SMOOTH);
    // Paint before the control's rectangle is read, so that any placing done while painting is
    // included.
    Render();
    CRect rectControl;
    pProgress->GetWindowRect(&rectControl);
    m_bar.ScreenToClient(&rectControl);
    CRect expected = Pane(1);
    // Undoes the deflation in Pane(): the control covers the whole item, edge included.
    expected.InflateRect(1, 1);
    EXPECT_EQ(rectControl, expected);

    m_bar.SavePane(1);
    m_bar.SetMode(1, PaneModeText);
    EXPECT_EQ(m_bar.GetProgressCtrl(1), nullptr);
    m_bar.RestorePane(1);
    EXPECT_EQ(m_bar.GetMode(1), static_cast<DWORD>(PaneModeProgress | PaneModeSmooth));
    // Only the mode comes back with the saved copy. A caller has to set a progress mode again to
    // get a control, and must expect null until then.
    EXPECT_EQ(m_bar.GetProgressCtrl(1), nullptr);
    m_bar.SetMode(1, PaneModeProgress);
    EXPECT_NE(m_bar.GetProgressCtrl(1), nullptr);
}

TEST_F(XStatusBarTest, RepeatingScrollWrapsAfterItsOwnWidthAndASingleTextReentersFromTheRight)
{
    m_bar.SetText(0, "AB", "AB");
    m_bar.SetMode(0, PaneModeText | PaneModeHScroll | PaneModeRepeat);
    // A repeating text is followed by two blanks before its next copy, so the period is the width
    // of both together.
    const int cx = TextWidth("AB  ");
    ASSERT_GT(cx, 2);
    XPaneInfo& info = m_bar.GetXPaneInfo(0);
    for (int i = 1; i <= cx; ++i)
    {
        // Each paint advances the offset by one pixel; without the invalidation there might be
        // nothing to paint.
        m_bar.Invalidate(FALSE);
        Render();
        ASSERT_EQ(info.m_nHOffset, i);
    }
    m_bar.Invalidate(FALSE);
    Render();
    // An offset of a full period looks the same as 0, so the next paint goes on to 1 and not to 0.
    EXPECT_EQ(info.m_nHOffset, 1);

    m_bar.SetMode(0, PaneModeText | PaneModeHScroll);
    // At an offset of its own width, a single text has just left the pane on the left. The next
    // paint sets minus the pane width, which puts it at the right edge.
    info.m_nHOffset = TextWidth("AB");
    m_bar.Invalidate(FALSE);
    Render();
    EXPECT_EQ(info.m_nHOffset, -Pane(0).Width());
}

TEST_F(XStatusBarTest, ScrollTimerRunsOnlyWhileAPaneScrolls)
{
    Render();
    EXPECT_EQ(m_bar.GetScrollTimer(), 0u);
    m_bar.SetText(2, "scrolling", "scrolling");
    m_bar.SetMode(2, PaneModeText | PaneModeVScroll);
    Render();
    EXPECT_EQ(m_bar.GetScrollTimer(), 20000u);
    // The timer alone moves the content on.
    XPaneInfo& info = m_bar.GetXPaneInfo(2);
    const int nStart = info.m_nVOffset;
    // No Render() in between: pumping events lets the timer fire, and its effect shows in the live
    // record that info refers to. There is no time limit, so a timer that never fires hangs the
    // test.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return info.m_nVOffset != nStart; }, INFINITE));
    m_bar.SetMode(2, PaneModeText);
    EXPECT_EQ(m_bar.GetScrollTimer(), 20000u); // until the next paint
    Render();
    EXPECT_EQ(m_bar.GetScrollTimer(), 0u);
}

TEST_F(XStatusBarTest, PaneTextShowsStaticallyOnAScrollingBitmapPaneAndHandsItBack)
{
    const DWORD dwBitmapMode = PaneModeBitmap | PaneModeHScroll | DT_CENTER;
    m_bar.SetMode(1, dwBitmapMode);
    m_bar.SetText(1, "IDB_TEST", "IDB_OTHER");
    m_bar.SetFgColor(1, RGB(1, 2, 3), RGB(4, 5, 6));
    m_bar.SetBkColor(1, RGB(7, 8, 9), RGB(10, 11, 12));
    {
        // The inner scope matters, because the destructor hands the pane back. While the object
        // lives, the bitmap and scroll flags are gone but DT_CENTER stays, and the disabled state
        // takes the enabled state's text colour and background, so the text looks the same in
        // both.
        XPaneText text("Busy", 1);
        EXPECT_EQ(m_bar.GetMode(1), static_cast<DWORD>(PaneModeText | DT_CENTER));
        EXPECT_EQ(m_bar.GetFgColor(1, FALSE), RGB(1, 2, 3));
        EXPECT_EQ(m_bar.GetBkColor(1, FALSE), RGB(7, 8, 9));
        EXPECT_EQ(m_bar.GetXPaneInfo(1).GetText(FALSE), "Busy");
        EXPECT_EQ(m_bar.GetXPaneInfo(1).GetText(TRUE), "Busy");
    }
    EXPECT_EQ(m_bar.GetMode(1), dwBitmapMode);
    EXPECT_EQ(m_bar.GetXPaneInfo(1).GetText(FALSE), "IDB_OTHER");
    EXPECT_EQ(m_bar.GetFgColor(1, FALSE), RGB(4, 5, 6));
}

TEST_F(XStatusBarTest, MouseMessagesGoToTheOwnerInBarCoordinates)
{
    // Drops what the frame recorded before, so that the last entry belongs to this click.
    m_pFrame->mouse.clear();
    ASSERT_TRUE(AfxTestMouse(&m_bar, WM_RBUTTONDOWN, 7, 5, MK_RBUTTON));
    ASSERT_FALSE(m_pFrame->mouse.empty());
    const Received& r = m_pFrame->mouse.back();
    EXPECT_EQ(r.message, static_cast<UINT>(WM_RBUTTONDOWN));
    EXPECT_EQ(r.wParam, static_cast<WPARAM>(MK_RBUTTON));
    EXPECT_EQ(r.lParam, MAKELPARAM(7, 5));
}

TEST_F(XStatusBarTest, BarThatCannotBeMadeSaysSoAndFails)
{
    AfxClearMessageBoxRecords();
    // Set before the bar is created, so that the failure message is answered at once and only
    // recorded.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    XStatusBar bar;
    const UINT ids[] = {ID_SEPARATOR, 4711}; // 4711 has no string
    EXPECT_FALSE(bar.CreateStatusBar(m_pFrame, ids, 2, SBPS_STRETCH));
    // Removed before the assertions, since a failed ASSERT returns early and would leave the hook
    // to later tests.
    AfxSetMessageBoxHook(nullptr);
    const auto records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].strText, "Unable to create Statusbar.");
    // The low four bits hold the button set; icon flags are left out of the comparison.
    EXPECT_EQ(records[0].nType & 0xF, static_cast<UINT>(MB_OK));
    // The failed bar is nevertheless the current one, in place of the fixture's bar.
    EXPECT_EQ(XStatusBar::GetCurrent(), &bar);
}
