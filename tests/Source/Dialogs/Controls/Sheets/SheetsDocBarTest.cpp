// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the sheet tab bar: the strip's and the panes' geometry as the host is resized, clicks
// on tabs, drawing of the active tab, the scroll limits, "Untitled", and the host's own window
// procedure given back before its destruction messages (also when the bar goes first).
#include "Dialogs/Controls/Sheets/SheetsDocBar.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The bar paints its strip in kBackground, which differs from kWhite, so exact white pixels
// counted in the tab area can only stand for the active tab.
constexpr COLORREF kBackground = RGB(212, 208, 200);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A host that notes which window procedure it runs when its destruction begins.
class CHostWnd : public CRecorderWnd
{
public:
    // Stays 0 until WM_DESTROY has come through this class, so finding ownProc here also shows
    // that the message arrived.
    LONG_PTR procAtDestroy = 0;

protected:
    // The procedure is read before the base class handles the message, while m_hWnd still names a
    // living window.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DESTROY)
            procAtDestroy = ::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC);
        return CRecorderWnd::WindowProc(message, wParam, lParam);
    }
};

// Holds a host with three child panes and a bar that SetUp leaves unattached, so each test chooses
// when and how to attach it. Members are destroyed in reverse order: the bar goes before the
// panes, and the panes before the host.
class SheetsDocBarTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(host.CreateEx(0, nullptr, "book", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 420, 240,
                                  nullptr, nullptr));
        // Must be read before any Attach, because Attach puts another procedure in its place; the
        // tests compare against this value later.
        ownProc = ::GetWindowLongPtr(host.GetSafeHwnd(), GWLP_WNDPROC);
        const char* labels[] = {"Messages", "Find in files", "Script"};
        for (int i = 0; i < 3; ++i)
        {
            // Only pane 0 starts visible, which makes it the active one once attached. The size of
            // 10 by 10 is a placeholder that the bar's layout replaces.
            ASSERT_TRUE(panes[i].CreateEx(0, nullptr, labels[i], WS_CHILD | (i == 0 ? WS_VISIBLE : 0), 0, 0,
                                          10, 10, host.GetSafeHwnd(),
                                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(100 + i))));
        }
    }
    // Tabs follow the order of the AddPane calls. The closing draw is needed before pointOnTab or
    // GetTotalWidth can be relied on, since the widths come from drawing.
    void attachAll()
    {
        ASSERT_TRUE(bar.Attach(&host, kBackground));
        bar.AddPane(&panes[0], "Messages");
        bar.AddPane(&panes[1], "Find in files");
        bar.AddPane(&panes[2], "Script");
        render(); // measures the tabs
    }
    // Uses EXPECT_TRUE because a fatal gtest assertion cannot stand in a function that returns a
    // value; after a failure the image is returned as it is.
    AFX_RENDERED_WINDOW render()
    {
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(&bar, image));
        return image;
    }
    // A point (bar client coordinates) on the tab of pPane, found through the bar's own hit test.
    CPoint pointOnTab(CWnd* pPane)
    {
        const CRect area = bar.GetTabArea();
        // Walks right at half height until the hit test names the pane, so the first match is the
        // tab's left visible edge. With that edge at x = 40 the result is x = 43, just inside the
        // tab.
        for (int x = area.left; x < area.right; ++x)
        {
            if (bar.HitTest(x, area.Height() / 2) == pPane)
                return CPoint(x + 3, area.Height() / 2);
        }
        ADD_FAILURE() << "no tab for the pane";
        return CPoint(-1, -1);
    }
    // Sends the message as the scroll bar would, with its handle in lParam. SendMessage returns
    // after the handling, so the new offset can be read at once.
    void scroll(UINT nCode)
    {
        bar.SendMessage(WM_HSCROLL, MAKEWPARAM(nCode, 0),
                        reinterpret_cast<LPARAM>(bar.GetScrollBar().GetSafeHwnd()));
    }
    static CRect rectIn(CWnd& wnd, CWnd& parent)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        parent.ScreenToClient(&rect);
        return rect;
    }

    CHostWnd host;
    CWnd panes[3];
    SheetsDocBar bar;
    LONG_PTR ownProc = 0;
};
} // namespace

TEST_F(SheetsDocBarTest, TheStripStaysAtTheBottomAndThePanesAboveItWithAGap)
{
    attachAll();
    EXPECT_EQ(bar.GetDlgCtrlID(), 4096);
    const int nThumb = ::GetSystemMetrics(SM_CYVTHUMB);
    // The first size is the one SetUp gave the host, so it checks the layout left by attaching;
    // the other two grow and then shrink the window.
    const struct
    {
        int cx;
        int cy;
    } sizes[] = {{420, 240}, {640, 300}, {300, 120}};
    for (const auto& s : sizes)
    {
        host.Watch({WM_SIZE});
        host.MoveWindow(0, 0, s.cx, s.cy);
        EXPECT_EQ(host.Count(WM_SIZE), 0) << s.cx << ": the bar handles the host's size and stops it";
        CRect rcHost;
        host.GetClientRect(&rcHost);
        // Worked from the client area, as the frame takes part of cx and cy. With a client height
        // of 200 and nThumb of 16, the strip covers 184 to 200 and the panes end at 179.
        const CRect rcBar(0, rcHost.bottom - nThumb, rcHost.right, rcHost.bottom);
        EXPECT_EQ(bar.GetBarRect(&host), rcBar) << s.cx;
        EXPECT_EQ(rectIn(bar, host), rcBar) << s.cx;
        // Hidden panes are laid out too, so showing one later needs no new layout.
        for (CWnd& pane : panes)
            EXPECT_EQ(rectIn(pane, host), CRect(0, 0, rcHost.right, rcBar.top - 5)) << s.cx;
        EXPECT_EQ(bar.GetTabArea().right, rcHost.right) << s.cx;
    }
    // The scroll bar sits at the strip's left end, two strip heights wide; the tabs start 2 pixels on.
    EXPECT_EQ(rectIn(bar.GetScrollBar(), bar), CRect(0, 0, 2 * nThumb, nThumb));
    EXPECT_EQ(bar.GetTabArea().left, 2 * nThumb + 2);
}

TEST_F(SheetsDocBarTest, AClickOnAnotherTabShowsItsPaneAndHidesTheActiveOne)
{
    attachAll();
    ASSERT_EQ(bar.GetActivePane(), &panes[0]);
    const CPoint ptActive = pointOnTab(&panes[0]);
    ASSERT_TRUE(AfxTestClick(&bar, ptActive.x, ptActive.y));
    EXPECT_TRUE(panes[0].GetStyle() & WS_VISIBLE) << "the active tab changes nothing";
    EXPECT_FALSE(panes[1].GetStyle() & WS_VISIBLE);

    const CPoint ptThird = pointOnTab(&panes[2]);
    ASSERT_TRUE(AfxTestClick(&bar, ptThird.x, ptThird.y));
    EXPECT_EQ(bar.GetActivePane(), &panes[2]);
    EXPECT_FALSE(panes[0].GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(panes[1].GetStyle() & WS_VISIBLE);

    // Outside the tab area nothing is hit.
    EXPECT_EQ(bar.HitTest(3, 3), nullptr);
    // Holds because the three short labels do not fill the strip at the host's first width of 420.
    EXPECT_EQ(bar.HitTest(bar.GetTabArea().right - 1, 3), nullptr) << "right of the last tab";
}

TEST_F(SheetsDocBarTest, WithAllPanesHiddenNoTabIsWhiteAndAClickShowsThePane)
{
    attachAll();
    const CRect area = bar.GetTabArea();
    EXPECT_GT(render().Count(kWhite, area.left, area.top, area.right, area.bottom), 0)
        << "the active tab is white";
    // The pane is hidden directly, not through the bar. GetActivePane still turns null, so the
    // active pane follows from the panes' visibility.
    panes[0].ShowWindow(SW_HIDE);
    EXPECT_EQ(bar.GetActivePane(), nullptr);
    bar.Invalidate();
    EXPECT_EQ(render().Count(kWhite, area.left, area.top, area.right, area.bottom), 0);

    const CPoint pt = pointOnTab(&panes[1]);
    ASSERT_TRUE(AfxTestClick(&bar, pt.x, pt.y));
    EXPECT_EQ(bar.GetActivePane(), &panes[1]);
    EXPECT_FALSE(panes[0].GetStyle() & WS_VISIBLE);
}

TEST_F(SheetsDocBarTest, TheTabsScrollNeitherRightOfTheirStartNorPastTheStripsLeftEdge)
{
    attachAll();
    const int nTotal = bar.GetTotalWidth();
    ASSERT_GT(nTotal, 0);
    scroll(SB_LINELEFT);
    EXPECT_EQ(bar.GetScrollOffset(), 0) << "not right of the start";

    int nSteps = 0;
    // The bound of 1000 only ends the test if the offset never stops changing; normally the break
    // does.
    for (; nSteps < 1000; ++nSteps)
    {
        const int nBefore = bar.GetScrollOffset();
        scroll(SB_LINERIGHT);
        // Drawing after each step measures the tabs again at the shifted offset, which gives the
        // later check of the total width its meaning.
        render();
        if (bar.GetScrollOffset() == nBefore)
            break;
        // The offset is 0 or negative: scrolling right lowers it by one step.
        EXPECT_EQ(bar.GetScrollOffset(), nBefore - SheetsDocBar::kScrollStep);
    }
    const int nOffset = bar.GetScrollOffset();
    // A step is taken only while some of the tabs would remain in view. With a total of 205 and a
    // step of 10 there are 20 steps, ending at -200. With a total of 200 there are 19, ending at
    // -190, because a 20th would leave nothing; hence the minus 1.
    EXPECT_EQ(nSteps, (nTotal - 1) / SheetsDocBar::kScrollStep);
    EXPECT_LT(-nOffset, nTotal) << "the last tab still reaches into the strip";
    EXPECT_GE(-nOffset + SheetsDocBar::kScrollStep, nTotal);
    EXPECT_EQ(bar.GetTotalWidth(), nTotal) << "scrolling keeps the tabs' widths";

    scroll(SB_THUMBPOSITION);
    EXPECT_EQ(bar.GetScrollOffset(), nOffset) << "other codes move nothing";
    scroll(SB_LINELEFT);
    EXPECT_EQ(bar.GetScrollOffset(), nOffset + SheetsDocBar::kScrollStep);
    EXPECT_NE(bar.HitTest(pointOnTab(&panes[2]).x, 5), nullptr) << "the hit test follows the offset";
}

TEST_F(SheetsDocBarTest, PanesAreEnumeratedInOrderAndAnEmptyLabelIsUntitled)
{
    EXPECT_EQ(bar.GetFirstPane(), nullptr) << "empty list";
    ASSERT_TRUE(bar.Attach(&host, kBackground));
    bar.AddPane(&panes[0], "Messages");
    bar.AddPane(&panes[1], "");
    bar.AddPane(&panes[2], nullptr);
    std::vector<CWnd*> order;
    // The bar keeps the position between calls: GetFirstPane starts over and GetNextPane goes on
    // from there, so two walks over one bar cannot be interleaved.
    for (CWnd* p = bar.GetFirstPane(); p != nullptr; p = bar.GetNextPane())
        order.push_back(p);
    EXPECT_EQ(order, (std::vector<CWnd*>{&panes[0], &panes[1], &panes[2]}));
    EXPECT_EQ(bar.GetNextPane(), nullptr) << "stays at the end";

    // An empty label, a null label and a window that was never added (the host) all give the same
    // text, never a null pointer.
    const struct
    {
        CWnd* pane;
        const char* label;
    } cases[] = {
        {&panes[0], "Messages"}, {&panes[1], "Untitled"}, {&panes[2], "Untitled"}, {&host, "Untitled"}};
    for (const auto& c : cases)
        EXPECT_STREQ(bar.GetLabel(c.pane), c.label);
}

TEST_F(SheetsDocBarTest, TheHostGetsItsOwnProcedureBackBeforeItsDestructionMessages)
{
    attachAll();
    // Confirms that attaching really replaced the procedure; otherwise the comparison after the
    // destruction would prove nothing.
    EXPECT_NE(::GetWindowLongPtr(host.GetSafeHwnd(), GWLP_WNDPROC), ownProc);
    host.DestroyWindow();
    EXPECT_EQ(host.procAtDestroy, ownProc);
    EXPECT_EQ(bar.GetSafeHwnd(), nullptr) << "the bar went with its host";
}

TEST_F(SheetsDocBarTest, ABarDestroyedBeforeItsHostGivesTheHostItsProcedureBack)
{
    // Symptom: once the bar's window was gone, the host kept running the bar's procedure, which
    // could no longer reach the host's own, so the host stopped handling its messages.
    attachAll();
    bar.DestroyWindow();
    EXPECT_EQ(::GetWindowLongPtr(host.GetSafeHwnd(), GWLP_WNDPROC), ownProc);
    // While the bar is attached it stops WM_SIZE and the host counts 0. A count of 1 here shows
    // the message reaches the host's own handling again.
    host.Watch({WM_SIZE});
    host.MoveWindow(0, 0, 500, 260);
    EXPECT_EQ(host.Count(WM_SIZE), 1);
}

// Both refusals must come before the bar makes a window of its own, so a failed Attach leaves
// nothing to undo.
TEST_F(SheetsDocBarTest, AttachRefusesAHostWithoutAWindow)
{
    CWnd noWindow;
    EXPECT_FALSE(bar.Attach(&noWindow, kBackground));
    EXPECT_FALSE(bar.Attach(nullptr, kBackground));
    EXPECT_EQ(bar.GetSafeHwnd(), nullptr);
}
