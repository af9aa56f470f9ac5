// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the window tabs of the started program: one tab per MDI child window that follows the
// children as they come, change their titles and go, a tab that activates its window, the tab of
// a window whose views lie in a splitter, and the file-tabs command that switches the bar and the
// frame's window-tabs flag.
#include "Source/CStateCmdUI.h"
#include "Source/MainFrameTestSupport.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Windows/ViewContainer.h"

#include "core/AfxRes.h"
#include "ui/CClientDC.h"
#include "ui/CDocument.h"
#include "ui/CFont.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CMenu.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CView.h"
#include "ui/MenuTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
using CViewManagerTest = StartedProgramTest;

// Returns the tab item's stored text, which is the label with its ampersands doubled, not the
// plain title that GetTabTitle gives. The control copies at most cchTextMax characters into the
// local buffer, so a longer label comes back cut. The buffer starts zeroed, and a failed read is
// recorded as a failure and the text stays empty.
CString TabText(CTabCtrl& tabs, int nTab)
{
    char buffer[260] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = int(sizeof(buffer));
    EXPECT_TRUE(tabs.GetItem(nTab, &item)) << nTab;
    return buffer;
}

// The title the window's view context gives its tab.
CString Title(CMDIChildWnd* pChild)
{
    // The container is looked up by the active view, so the window needs one. A missing container
    // is recorded as a failure but does not end the test; the empty title then goes into the
    // caller's comparison.
    ViewContainer* pContainer = ViewContainer::Find(pChild->GetActiveView());
    EXPECT_NE(pContainer, nullptr);
    return pContainer ? pContainer->GetDisplayName() : CString();
}

} // namespace

TEST_F(CViewManagerTest, TabsFollowTheChildWindowsAndATabActivatesItsWindow)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CViewManager* pBar = pFrame->GetViewManager();
    ASSERT_NE(pBar->GetSafeHwnd(), nullptr);
    EXPECT_EQ(pBar->GetDlgCtrlID(), int(CMainFrame::kIdWindowTabs));
    EXPECT_TRUE(pFrame->AreWindowTabsOn());
    // The flag and the bar's visibility are two separate states: after the start the flag is on
    // while the bar is hidden.
    EXPECT_FALSE(pBar->IsVisible()) << "the start toggles the new bar once";
    EXPECT_EQ(pBar->GetViewCount(), 0);

    ASSERT_TRUE(app.OpenProcedureTemplate());
    CMDIChildWnd* pFirst = pFrame->MDIGetActive();
    ASSERT_TRUE(app.OpenFunctionTemplate());
    CMDIChildWnd* pSecond = pFrame->MDIGetActive();
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, pFirst);
    ASSERT_EQ(pBar->GetViewCount(), 2);
    EXPECT_FALSE(pFrame->IsChildWindowCreated()) << "each new document refreshed the tabs";
    EXPECT_TRUE(pBar->IsVisible()) << "a new document shows the bar while window tabs are on";

    CTabCtrl& tabs = pBar->GetTabCtrl();
    // Called directly in place of the idle-time update, so that the tab texts can be compared at
    // once without pumping messages.
    pBar->OnUpdateCmdUI(pFrame, FALSE);
    ASSERT_EQ(tabs.GetItemCount(), 2);
    EXPECT_STREQ(TabText(tabs, 0), Title(pFirst));
    EXPECT_STREQ(TabText(tabs, 1), Title(pSecond));
    // Guards the two comparisons above: without it an empty tab text would match an empty title.
    EXPECT_FALSE(Title(pFirst).IsEmpty());
    EXPECT_EQ(tabs.GetCurSel(), 1) << "the tab of the active window is selected";

    // SetCurFocus makes the control send its selection-change notifications, which SetCurSel does
    // not; the bar has to hear of the change to activate the window.
    tabs.SetCurFocus(0); // as a click on the first tab
    EXPECT_EQ(pFrame->MDIGetActive(), pFirst);
    ViewContainer::Find(pFirst->GetActiveView())->SetTitle("Renamed window");
    pBar->OnUpdateCmdUI(pFrame, FALSE);
    EXPECT_STREQ(TabText(tabs, 0), "Renamed window");
    EXPECT_STREQ(pBar->GetViewTitle(0), "Renamed window");
    EXPECT_EQ(tabs.GetCurSel(), 0);

    // No OnUpdateCmdUI call follows, so the closing itself must remove the tab. The second
    // window's tab then moves from index 1 to index 0.
    pFirst->MDIDestroy();
    ASSERT_EQ(pBar->GetViewCount(), 1);
    EXPECT_EQ(tabs.GetItemCount(), 1);
    EXPECT_STREQ(TabText(tabs, 0), Title(pSecond));
    EXPECT_TRUE(pBar->IsVisible());
    pSecond->MDIDestroy();
    EXPECT_EQ(pBar->GetViewCount(), 0);
    EXPECT_EQ(tabs.GetItemCount(), 0);
    EXPECT_FALSE(pBar->IsVisible()) << "the last window gone hides the bar while window tabs are on";
    pFrame->DestroyWindow();
}

TEST_F(CViewManagerTest, FileTabsCommandSwitchesTheBarAndTheWindowTabsFlag)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CViewManager* pBar = pFrame->GetViewManager();
    // Sends the command's update through the frame and returns the check mark it set. The state
    // object is new on each call, so no earlier result carries over.
    auto checked = [&]
    {
        CStateCmdUI state(CMainFrame::kIdWindowTabs);
        state.DoUpdate(pFrame, TRUE);
        return state.m_nCheck;
    };
    // At the start the window-tabs flag is on and the bar hidden, so 0 here shows that the check
    // mark does not simply follow the flag.
    EXPECT_EQ(checked(), 0);

    // The first command only has to show the bar, as the flag is on already; the second one below
    // takes both down. After each of them the flag equals the bar's visibility.
    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdWindowTabs);
    EXPECT_TRUE(pBar->IsVisible());
    EXPECT_TRUE(pFrame->AreWindowTabsOn());
    EXPECT_EQ(checked(), 1);

    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdWindowTabs);
    EXPECT_FALSE(pBar->IsVisible());
    EXPECT_FALSE(pFrame->AreWindowTabsOn());
    EXPECT_EQ(checked(), 0);
    pFrame->RefreshWindowTabs();
    EXPECT_FALSE(pBar->IsVisible()) << "with window tabs off the bar does not show itself";

    // With window tabs off the last window going leaves the bar as it is.
    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdWindowTabs);
    // The command before this has shown the bar and set the flag; this call drops the flag alone.
    // That gives a visible bar with window tabs off, the state in which closing the last window
    // must not hide the bar as it does in the first test.
    pFrame->SetWindowTabsOff();
    ASSERT_TRUE(app.OpenProcedureTemplate());
    pFrame->MDIGetActive()->MDIDestroy();
    EXPECT_EQ(pBar->GetViewCount(), 0);
    EXPECT_TRUE(pBar->IsVisible());
    pFrame->DestroyWindow();
}

TEST_F(CViewManagerTest, AWindowWithoutTextOfItsOwnAlsoShowsTheTabBar)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CViewManager* pBar = pFrame->GetViewManager();
    // The bar must be hidden beforehand, or the visibility check after the opening would prove
    // nothing.
    ASSERT_FALSE(pBar->IsVisible());
    // Template 42 holds a document of the kind that keeps its data in its views.
    ASSERT_NE(app.GetTemplateMember(42)->OpenDocumentFile(nullptr), nullptr);
    EXPECT_TRUE(pBar->IsVisible());
    EXPECT_FALSE(pFrame->IsChildWindowCreated());
    pFrame->DestroyWindow();
}

TEST_F(CViewManagerTest, TabsCarryTheirWindowAndIconAndADoubleClickClosesTheWindow)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CViewManager* pBar = pFrame->GetViewManager();
    ASSERT_TRUE(app.OpenProcedureTemplate());
    CMDIChildWnd* pFirst = pFrame->MDIGetActive();
    ASSERT_TRUE(app.OpenFunctionTemplate());
    CWindowTabCtrl& tabs = pBar->GetTabCtrl();
    EXPECT_TRUE(tabs.GetStyle() & TCS_OWNERDRAWFIXED);
    ASSERT_NE(tabs.GetImageList(), nullptr);
    TCITEM item{};
    item.mask = TCIF_IMAGE | TCIF_PARAM;
    ASSERT_TRUE(tabs.GetItem(0, &item));
    EXPECT_EQ(item.iImage, 0);
    CWnd* pTabWindow = tabs.GetTabWindow(0);
    ASSERT_NE(pTabWindow, nullptr);
    // The tab's window may be the child window itself or a window inside it, so both are accepted
    // here. The stored-unit test below pins down the splitter case.
    EXPECT_TRUE(pTabWindow == pFirst || pTabWindow->GetParentFrame() == pFirst);
    EXPECT_STREQ(tabs.GetTabTitle(0), Title(pFirst));
    EXPECT_FALSE(pBar->GetTabToolTip(0).IsEmpty());

    // The tabs render with their titles (owner drawn) without leaving the control empty.
    pBar->OnUpdateCmdUI(pFrame, FALSE);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&tabs, image));
    // Passes as soon as one pixel differs from the button face: an image of 200 by 20 must count
    // fewer than 4000 face pixels.
    EXPECT_LT(image.Count(::GetSysColor(COLOR_BTNFACE), 0, 0, image.cx, image.cy), image.cx * image.cy);

    // A double click on the first tab activates its window and closes it (command 32952).
    CRect rect;
    ASSERT_TRUE(tabs.GetItemRect(0, &rect));
    // The second window is the active one at this point, so the double click has to switch to the
    // first before it closes anything.
    tabs.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    EXPECT_EQ(pBar->GetViewCount(), 1);
    // The count alone would also fit if the wrong window had been closed; in that case the first
    // window would now be the active one.
    EXPECT_NE(pFrame->MDIGetActive(), pFirst);
    pFrame->DestroyWindow();
}

namespace
{
// The width from the first to the last column of text-coloured (dark) pixels inside the rect.
int InkWidth(const AFX_RENDERED_WINDOW& image, const CRect& rect)
{
    // Here -1 means that no dark column has been found yet; column 0 is a valid find, so 0 could
    // not serve as the mark.
    int nLeft = -1, nRight = -1;
    for (int x = rect.left; x < rect.right; ++x)
        for (int y = rect.top; y < rect.bottom; ++y)
        {
            const COLORREF c = image.At(x, y);
            // A pixel is ink when its three channels add up to less than 330. Black gives 0 and
            // counts, a light grey of 192 each gives 576 and does not, but a strong colour such as
            // 200, 30, 40 gives 270 and counts too.
            if (c != CLR_NONE && GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110)
            {
                nLeft = nLeft < 0 ? x : nLeft;
                nRight = x;
                // One dark pixel settles the column, so the scan goes on with the next one.
                break;
            }
        }
    // Both end columns count: ink from column 10 to column 14 is 5 wide. Gaps between letters are
    // included, and a blank rect gives 0.
    return nLeft < 0 ? 0 : nRight - nLeft + 1;
}
} // namespace

TEST_F(CViewManagerTest, AnAmpersandInAWindowTitleShowsOnItsTabAsItIs)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CViewManager* pBar = pFrame->GetViewManager();
    ASSERT_TRUE(app.OpenProcedureTemplate());
    CMDIChildWnd* pChild = pFrame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    CWindowTabCtrl& tabs = pBar->GetTabCtrl();
    // InkWidth cannot tell an icon's dark pixels from text, so the icons have to be off for the
    // width measurement below.
    tabs.SetShowIcons(FALSE);

    struct Case
    {
        const char* title;  // the window's title, shown on its tab as it is
        const char* label;  // the tab item's text, "&" marking a mnemonic
        const char* faulty; // what shows when the title is taken for a label
    };
    // A label doubles each ampersand of its title, so "R&&D" becomes "R&&&&D". Reading the title
    // itself as a label turns a pair into one sign and drops a single one: "R&&D" would show as
    // "R&D" and "&Start&" as "Start".
    const Case cases[] = {
        {"Thread: Tom & Jerry <3", "Thread: Tom && Jerry <3", "Thread: Tom  Jerry <3"},
        {"R&&D", "R&&&&D", "R&D"},
        {"&Start&", "&&Start&&", "Start"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        ViewContainer::Find(pChild->GetActiveView())->SetTitle(c.title);
        pBar->OnUpdateCmdUI(pFrame, FALSE);
        ASSERT_EQ(tabs.GetItemCount(), 1);
        // The item's text is the label, while GetTabTitle and GetViewTitle must both give the
        // title back undoubled.
        EXPECT_STREQ(TabText(tabs, 0), c.label);
        EXPECT_STREQ(tabs.GetTabTitle(0), c.title);
        EXPECT_STREQ(pBar->GetViewTitle(0), c.title);

        // The drawn text is as wide as the title drawn plainly, not as the title read as a label.
        AFX_RENDERED_WINDOW image;
        ASSERT_TRUE(AfxRenderWindow(&tabs, image));
        CRect rect;
        ASSERT_TRUE(tabs.GetItemRect(0, &rect));
        // Takes the tab's border out of the measured area, since its dark edge pixels would count
        // as ink.
        rect.DeflateRect(3, 3);
        CClientDC dc(&tabs);
        // The extents are comparable with the drawn text only in the tabs' own font. GetTextExtent
        // measures an ampersand like any other character, which makes it the plain width.
        CFont* pOld = dc.SelectObject(tabs.GetFont());
        const int nPlain = dc.GetTextExtent(CString(c.title)).cx;
        const int nFaulty = dc.GetTextExtent(CString(c.faulty)).cx;
        dc.SelectObject(pOld);
        const int nInk = InkWidth(image, rect);
        EXPECT_LE(std::abs(nInk - nPlain), 3) << nInk << " " << nPlain;
        // A new case works only if its faulty text is clearly narrower or wider than its title.
        // With a plain width of 120, ink from 117 to 123 passes the check above, and the faulty
        // width must lie more than 3 pixels from that ink.
        EXPECT_GT(std::abs(nInk - nFaulty), 3) << nInk << " " << nFaulty;
    }

    // Read back and written again on a window change, the label keeps its doubled ampersands.
    for (const char* title : {"a & b", "a && b", "&", ""})
        EXPECT_STREQ(CWindowTabCtrl::TitleOf(CWindowTabCtrl::LabelOf(title)), title);
    pFrame->DestroyWindow();
}

TEST_F(CViewManagerTest, DockingAtTheBottomPutsTheTabsAtTheBottom)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CViewManager* pBar = pFrame->GetViewManager();
    ASSERT_TRUE(app.OpenProcedureTemplate());
    CWindowTabCtrl& tabs = pBar->GetTabCtrl();
    // The tabs' top edge in the bar's client coordinates, so the result does not depend on where
    // the bar is docked.
    auto top = [&]
    {
        CRect rect;
        tabs.GetWindowRect(&rect);
        pBar->ScreenToClient(&rect);
        return rect.top;
    };
    EXPECT_FALSE(tabs.GetStyle() & TCS_BOTTOM);
    EXPECT_EQ(top(), 3);

    pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_BOTTOM);
    // The layout has to run after the docking, before the tabs' new position and style are read.
    pFrame->RecalcLayout();
    EXPECT_TRUE(tabs.GetStyle() & TCS_BOTTOM);
    EXPECT_EQ(top(), 0);

    // Docking back at the top must clear the style bit again and restore the 3 pixel offset, not
    // just leave the bottom layout in place.
    pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
    pFrame->RecalcLayout();
    EXPECT_FALSE(tabs.GetStyle() & TCS_BOTTOM);
    EXPECT_EQ(top(), 3);
    pFrame->DestroyWindow();
}

TEST_F(CViewManagerTest, RightClicksOfferTheFileCommandsOnATabAndTheWindowCommandsOnTheBar)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CViewManager* pBar = pFrame->GetViewManager();
    ASSERT_TRUE(app.OpenProcedureTemplate());
    CMDIChildWnd* pFirst = pFrame->MDIGetActive();
    ASSERT_TRUE(app.OpenFunctionTemplate());
    std::vector<std::vector<UINT>> menus;
    // The hook stands in for the popup menu and records its item ids. Returning 0 means that
    // nothing was chosen, so no command runs and the windows stay as they are.
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND)
        {
            std::vector<UINT> ids;
            // Only the top level is read: GetMenuItemID gives 0 for a separator and the unsigned
            // form of -1 for a submenu.
            for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
                ids.push_back(::GetMenuItemID(hMenu, i));
            menus.push_back(ids);
            return 0u;
        });
    CWindowTabCtrl& tabs = pBar->GetTabCtrl();
    CRect rect;
    ASSERT_TRUE(tabs.GetItemRect(0, &rect));
    // The function window was opened last and is active, so finding the first window active
    // afterwards shows that the click switched to it.
    tabs.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    EXPECT_EQ(pFrame->MDIGetActive(), pFirst) << "the tab's window is activated first";
    // This point lies 300 pixels to the right of the first tab and must bring up no menu. Three
    // clicks therefore give two records: index 0 from the tab and index 1 from the bar.
    tabs.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(rect.right + 300, rect.CenterPoint().y));
    pBar->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(2, 2));
    // The hook holds a reference to the local menus, so it is removed before that vector goes out
    // of scope.
    AfxSetTrackPopupMenuHook({});
    ASSERT_EQ(menus.size(), 2u) << "no menu between the tabs";
    const std::vector<UINT>& tabMenu = menus[0];
    ASSERT_FALSE(tabMenu.empty());
    EXPECT_EQ(tabMenu.front(), 32952u);
    const std::vector<UINT>& barMenu = menus[1];
    ASSERT_FALSE(barMenu.empty());
    EXPECT_EQ(barMenu.front(), 295u);
    // Only the first entry's place is fixed; these commands may stand anywhere in the menu.
    for (UINT nId : {299u, 313u, 300u, 297u, 298u, 301u})
        EXPECT_NE(std::find(barMenu.begin(), barMenu.end(), nId), barMenu.end()) << nId;
    pFrame->DestroyWindow();
}

TEST_F(CViewManagerTest, AStoredUnitWindowsTabStandsOnItsSplitterAndServesItsEditor)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CViewManager* pBar = pFrame->GetViewManager();
    ASSERT_TRUE(app.OpenProcedureTemplate());
    CMDIChildWnd* pUnit = pFrame->MDIGetActive();
    ASSERT_TRUE(app.OpenFunctionTemplate());
    ASSERT_EQ(pBar->GetViewCount(), 2);
    // The window's first pane is the splitter that holds the editor and the outline bar.
    CWnd* pTabWindow = pBar->GetView(0);
    EXPECT_EQ(pTabWindow, pUnit->GetDlgItem(AFX_IDW_PANE_FIRST));
    CView* pEditor = pUnit->GetActiveView();
    ASSERT_NE(pEditor, nullptr);
    EXPECT_EQ(pEditor->GetParent(), pTabWindow);

    // The container is found through the editor although the tab stands on the splitter, and the
    // title set on it must still reach the tab.
    ViewContainer::Find(pEditor)->SetTitle("SCOTT.P");
    // The function window opened last is still active; without this call the selected tab would
    // not be the first.
    pFrame->MDIActivate(pUnit);
    pBar->OnUpdateCmdUI(pFrame, FALSE);
    CWindowTabCtrl& tabs = pBar->GetTabCtrl();
    EXPECT_STREQ(TabText(tabs, 0), "SCOTT.P");
    EXPECT_STREQ(tabs.GetTabTitle(0), "SCOTT.P");
    // The tooltip comes from the document's title, whereas the tab shows the title set on the
    // container.
    EXPECT_STREQ(pBar->GetTabToolTip(0), pEditor->GetDocument()->GetTitle());
    EXPECT_EQ(tabs.GetCurSel(), 0) << "the active editor's tab is selected";
    // The close command of a double click reaches the window through the splitter.
    pTabWindow->SendMessage(WM_COMMAND, CWindowTabCtrl::kIdClose);
    EXPECT_EQ(pBar->GetViewCount(), 1);
    EXPECT_NE(pFrame->MDIGetActive(), pUnit);
    pFrame->DestroyWindow();
}
