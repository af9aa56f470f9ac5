// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tabbed frame's strip: its style and tabs with their tips, the view placed above the
// tabs below the toolbar band, views made once on first choice with the window tabs following, the
// right click on the strip and the strip's own menu, and a frame without a context.
#include "Forms/ATabChildFrm.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "TabView/CViewManager.h"

#include "core/AfxRes.h"
#include "ui/CCreateContext.h"
#include "ui/CDocument.h"
#include "ui/CView.h"
#include "ui/MenuTestHooks.h"
#include "ui/WinMenu.h"
#include "ui/WinToolTip.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
int g_initialUpdates = 0;

class CStripTestView : public CView
{
    DECLARE_DYNCREATE(CStripTestView)
public:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override
    {
        ++g_initialUpdates;
        CView::OnInitialUpdate();
    }
};
IMPLEMENT_DYNCREATE(CStripTestView, CView)

class CStripTestDocument : public CDocument
{
};

// A view whose window cannot be made.
class CRefusingView : public CView
{
    DECLARE_DYNCREATE(CRefusingView)
public:
    void OnDraw(CDC*) override {}

protected:
    afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRefusingView, CView)
BEGIN_MESSAGE_MAP(CRefusingView, CView)
ON_WM_CREATE()
END_MESSAGE_MAP()

// A frame whose tab actions are blocked, or whose second tab's view cannot be made.
class CAwkwardFrame : public ATabChildFrm
{
public:
    explicit CAwkwardFrame(BOOL bBlocked) : m_bBlocked(bBlocked)
    {
        AddTab("General", RUNTIME_CLASS(CStripTestView));
        AddTab("Refuses", RUNTIME_CLASS(CRefusingView));
        InitializeTabs("", 0, 0);
    }
    BOOL IsTabActionBlocked() override { return m_bBlocked; }

private:
    BOOL m_bBlocked;
};

// A form frame as the object forms make it: three tabs, with margins and a recorded tab menu.
class CStripTestFrame : public ATabChildFrm
{
public:
    CStripTestFrame(LPCTSTR lpszTitle, int nStyle, int nRight = 0, int nBottom = 0)
        : m_nRight(nRight), m_nBottom(nBottom)
    {
        AddTab("Indexdata", RUNTIME_CLASS(CStripTestView));
        AddTab("Storage", RUNTIME_CLASS(CStripTestView));
        AddTab("Show DDL", RUNTIME_CLASS(CStripTestView));
        InitializeTabs(lpszTitle, nStyle, 0);
    }
    void GetTabViewMargins(int* pRight, int* pBottom) override
    {
        *pRight = m_nRight;
        *pBottom = m_nBottom;
    }
    BOOL GetTabPopupMenu(int nTab, int nCurrentTab, UINT* pMenuId) override
    {
        menuAsks.emplace_back(nTab, nCurrentTab);
        return ATabChildFrm::GetTabPopupMenu(nTab, nCurrentTab, pMenuId);
    }
    std::vector<std::pair<int, int>> menuAsks;

private:
    int m_nRight;
    int m_nBottom;
};

class ATabFrmTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        g_initialUpdates = 0;
        ASSERT_TRUE(app.InitInstance());
        pMain = app.GetMainFrame();
        ASSERT_NE(pMain, nullptr);
    }
    void TearDown() override
    {
        if (pMain != nullptr && pMain->GetSafeHwnd() != nullptr)
            pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    // Opens pFrame as an MDI child of the main window on a new document.
    void open(ATabFrm* pFrame)
    {
        CCreateContext context;
        context.m_pCurrentDoc = new CStripTestDocument;
        ASSERT_TRUE(pFrame->Create(nullptr, "form", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                   CRect(0, 0, 500, 360), pMain, &context));
    }
    static CRect windowRectIn(CWnd* pWnd, CWnd* pParent)
    {
        CRect rect;
        pWnd->GetWindowRect(&rect);
        pParent->ScreenToClient(&rect);
        return rect;
    }
    // The centre of tab nTab in the strip's client coordinates.
    static CPoint tabCentre(ATabFrm& frame, int nTab)
    {
        CRect rect;
        EXPECT_TRUE(frame.GetTabStrip().GetItemRect(nTab, &rect));
        return rect.CenterPoint();
    }

    CTarvikApp app;
    CMainFrame* pMain = nullptr;
};
} // namespace

TEST_F(ATabFrmTest, TheStripLiesAlongTheBottomWithOneTabPerPageAndItsTip)
{
    const struct
    {
        const char* id;
        const char* title;
        int style;
        bool buttons;
        const char* firstTip;
    } cases[] = {
        {"titled buttons", "Index", 0, true, "Index : Indexdata"},
        {"untitled tabs", "", 1, false, "Indexdata"},
    };
    for (const auto& c : cases)
    {
        auto* pFrame = new CStripTestFrame(c.title, c.style);
        open(pFrame);
        CTabCtrl& strip = pFrame->GetTabStrip();
        ASSERT_NE(strip.GetSafeHwnd(), nullptr) << c.id;
        EXPECT_EQ(strip.GetDlgCtrlID(), 1000) << c.id;
        const DWORD dwStyle = strip.GetStyle();
        EXPECT_TRUE(dwStyle & TCS_BOTTOM) << c.id;
        EXPECT_TRUE(dwStyle & TCS_TOOLTIPS) << c.id;
        EXPECT_EQ((dwStyle & TCS_BUTTONS) != 0, c.buttons) << c.id;
        ASSERT_EQ(strip.GetItemCount(), 3) << c.id;
        char szText[80] = "";
        TCITEM item = {};
        item.mask = TCIF_TEXT;
        item.pszText = szText;
        item.cchTextMax = sizeof szText;
        ASSERT_TRUE(strip.GetItem(2, &item));
        EXPECT_STREQ(szText, "Show DDL") << c.id;
        EXPECT_EQ(strip.GetCurSel(), 0) << c.id;
        ASSERT_EQ(pFrame->GetTabTips().GetSize(), 3) << c.id;
        EXPECT_STREQ(pFrame->GetTabTips()[0], c.firstTip) << c.id;

        // The strip's tip comes from the frame; a tab past the last is left to the default.
        NMTTDISPINFO info = {};
        info.hdr.hwndFrom = strip.GetSafeHwnd();
        info.hdr.idFrom = 2;
        info.hdr.code = TTN_NEEDTEXTA;
        EXPECT_EQ(pFrame->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info)), 0);
        ASSERT_NE(info.lpszText, nullptr) << c.id;
        EXPECT_EQ(std::string(info.lpszText), std::string(c.title).empty() ? "Show DDL" : "Index : Show DDL");
        CString strTip;
        EXPECT_FALSE(pFrame->GetTabToolTip(3, strTip)) << c.id;
        pFrame->MDIDestroy();
    }
}

TEST_F(ATabFrmTest, ATipTooLongForTheNotificationBufferIsHandedOverWhole)
{
    const std::string title(90, 'T');
    auto* pFrame = new CStripTestFrame(title.c_str(), 0);
    open(pFrame);
    NMTTDISPINFO info = {};
    info.hdr.hwndFrom = pFrame->GetTabStrip().GetSafeHwnd();
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXTA;
    pFrame->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_NE(info.lpszText, nullptr);
    EXPECT_EQ(std::string(info.lpszText), title + " : Storage");
    pFrame->MDIDestroy();
}

TEST_F(ATabFrmTest, TheViewFillsTheDisplayAreaBelowTheToolBarBandLessTheMargins)
{
    const struct
    {
        const char* id;
        int right;
        int bottom;
    } cases[] = {{"no margins", 0, 0}, {"margins", 12, 7}};
    for (const auto& c : cases)
    {
        auto* pFrame = new CStripTestFrame("Index", 0, c.right, c.bottom);
        open(pFrame);
        pFrame->MoveWindow(0, 0, 520, 380);
        CRect rcClient;
        pFrame->GetClientRect(&rcClient);
        CTabCtrl& strip = pFrame->GetTabStrip();
        EXPECT_EQ(windowRectIn(&strip, pFrame), rcClient) << c.id << ": the strip spans the client area";

        CRect rcExpected = rcClient;
        rcExpected.top += ATabFrm::kToolBarBand;
        strip.AdjustRect(FALSE, &rcExpected);
        rcExpected.right -= c.right;
        rcExpected.bottom -= c.bottom;
        CView* pView = pFrame->GetActiveView();
        ASSERT_NE(pView, nullptr) << c.id;
        EXPECT_EQ(pView, pFrame->GetTabView(0)) << c.id;
        EXPECT_EQ(windowRectIn(pView, pFrame), rcExpected) << c.id;
        CRect rcTab;
        ASSERT_TRUE(strip.GetItemRect(0, &rcTab));
        EXPECT_GE(rcTab.top, rcExpected.bottom) << c.id << ": the tabs are below the view";

        // A later layout of the frame (a toolbar shown or hidden) keeps the view off the tabs.
        pFrame->RecalcLayout();
        EXPECT_EQ(windowRectIn(pView, pFrame), rcExpected) << c.id;
        pFrame->MDIDestroy();
    }
}

TEST_F(ATabFrmTest, AClickOnATabMakesItsViewOnceAndTheWindowTabFollows)
{
    auto* pFrame = new CStripTestFrame("Index", 0);
    open(pFrame);
    CViewManager* pBar = pMain->GetViewManager();
    const int nEntries = pBar->GetViewCount();
    ASSERT_GE(nEntries, 1);
    CView* pFirst = pFrame->GetTabView(0);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pBar->GetView(nEntries - 1), pFirst);
    EXPECT_EQ(pFrame->GetTabView(2), nullptr) << "never chosen";
    EXPECT_EQ(pFrame->GetTabView(3), nullptr) << "past the last tab";

    const CPoint pt = tabCentre(*pFrame, 2);
    ASSERT_TRUE(AfxTestClick(&pFrame->GetTabStrip(), pt.x, pt.y));
    CView* pThird = pFrame->GetTabView(2);
    ASSERT_NE(pThird, nullptr);
    EXPECT_EQ(pFrame->GetCurrentTab(), 2);
    EXPECT_EQ(pFrame->GetActiveView(), pThird);
    EXPECT_EQ(pThird->GetDocument(), pFirst->GetDocument());
    EXPECT_TRUE(pThird->IsWindowVisible());
    EXPECT_FALSE(pFirst->IsWindowVisible());
    EXPECT_EQ(pThird->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_NE(pFirst->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(pBar->GetView(nEntries - 1), pThird);
    EXPECT_EQ(g_initialUpdates, 1);

    ASSERT_TRUE(pFrame->SelectTab(0));
    EXPECT_EQ(pBar->GetView(nEntries - 1), pFirst);
    ASSERT_TRUE(pFrame->SelectTab(2));
    EXPECT_EQ(pFrame->GetTabView(2), pThird) << "made once";
    EXPECT_EQ(g_initialUpdates, 1) << "initial update once";
    EXPECT_EQ(pBar->GetView(nEntries - 1), pThird);
    EXPECT_EQ(pFrame->GetTabView(1), nullptr);
    pFrame->MDIDestroy();
}

TEST_F(ATabFrmTest, ClosingAFrameAfterATabSwitchRemovesItsWindowTab)
{
    // Symptom: the new tab's view was made with the pane id as well, so the closing frame's pane
    // was the old view and the window-tab entry (moved to the new view) stayed behind.
    auto* pFrame = new CStripTestFrame("Index", 0);
    open(pFrame);
    CViewManager* pBar = pMain->GetViewManager();
    const int nEntries = pBar->GetViewCount();
    ASSERT_TRUE(pFrame->SelectTab(1));
    pFrame->MDIDestroy();
    EXPECT_EQ(pBar->GetViewCount(), nEntries - 1);
}

TEST_F(ATabFrmTest, ARightClickAsksForTheMenuOfTheTabUnderTheCursorOnly)
{
    auto* pFrame = new CStripTestFrame("Index", 0);
    open(pFrame);
    CTabCtrl& strip = pFrame->GetTabStrip();
    const CPoint pt = tabCentre(*pFrame, 1);
    ASSERT_TRUE(AfxTestMouse(&strip, WM_RBUTTONDOWN, pt.x, pt.y, MK_RBUTTON));
    ASSERT_TRUE(AfxTestMouse(&strip, WM_RBUTTONUP, pt.x, pt.y));
    ASSERT_EQ(pFrame->menuAsks.size(), 1u);
    EXPECT_EQ(pFrame->menuAsks[0], std::make_pair(1, 0));
    EXPECT_EQ(pFrame->GetCurrentTab(), 0) << "a right click does not select";

    // Above the tabs no tab is hit: the click is passed on, no tab's menu is asked for, and the
    // strip's own menu comes up instead.
    std::vector<std::vector<UINT>> shown;
    AfxSetTrackPopupMenuHook(
        [&shown](HMENU hMenu, UINT, int, int, HWND)
        {
            std::vector<UINT> ids;
            for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
                ids.push_back(::GetMenuItemID(hMenu, i));
            shown.push_back(ids);
            return 0u;
        });
    ASSERT_TRUE(AfxTestMouse(&strip, WM_RBUTTONDOWN, 40, 5, MK_RBUTTON));
    ASSERT_TRUE(AfxTestMouse(&strip, WM_RBUTTONUP, 40, 5));
    EXPECT_EQ(pFrame->menuAsks.size(), 1u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              (std::vector<UINT>{ATabFrm::kIdTabButtons, ATabFrm::kIdTabDown, ATabFrm::kIdTabFlat}));

    // A right click on a tab shows no strip menu: the tab's own (none here) swallowed it.
    ASSERT_TRUE(AfxTestMouse(&strip, WM_RBUTTONDOWN, pt.x, pt.y, MK_RBUTTON));
    ASSERT_TRUE(AfxTestMouse(&strip, WM_RBUTTONUP, pt.x, pt.y));
    EXPECT_EQ(shown.size(), 1u);
    AfxSetTrackPopupMenuHook({});
    pFrame->MDIDestroy();
}

TEST_F(ATabFrmTest, TheStripMenuSwitchesButtonsSidesAndFlatButtonsAndRewritesTheContext)
{
    auto* pFrame = new CStripTestFrame("Index", 1);
    open(pFrame);
    pFrame->MoveWindow(0, 0, 520, 380);
    CTabCtrl& strip = pFrame->GetTabStrip();
    ATabContext* pContext = nullptr;
    pFrame->GetTabContext(&pContext);
    ASSERT_NE(pContext, nullptr);

    // Chooses nCommand in the strip's menu after a right click beside the tabs; checked gets the
    // check marks the menu showed (Buttons, Down, Flat).
    std::vector<bool> checked;
    auto choose = [&](UINT nCommand)
    {
        AfxSetTrackPopupMenuHook(
            [&checked, nCommand](HMENU hMenu, UINT, int, int, HWND)
            {
                checked.clear();
                for (UINT id : {ATabFrm::kIdTabButtons, ATabFrm::kIdTabDown, ATabFrm::kIdTabFlat})
                    checked.push_back((::GetMenuState(hMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0);
                return nCommand;
            });
        CRect rcTab;
        strip.GetItemRect(0, &rcTab);
        CRect rcStrip;
        strip.GetClientRect(&rcStrip);
        // Right of the last tab, on the tab row.
        const CPoint pt(rcStrip.right - 5, rcTab.CenterPoint().y);
        ASSERT_TRUE(AfxTestMouse(&strip, WM_RBUTTONDOWN, pt.x, pt.y, MK_RBUTTON));
        ASSERT_TRUE(AfxTestMouse(&strip, WM_RBUTTONUP, pt.x, pt.y));
        AfxSetTrackPopupMenuHook({});
    };
    const DWORD kLook = TCS_BUTTONS | TCS_FLATBUTTONS | TCS_BOTTOM;

    choose(ATabFrm::kIdTabButtons);
    EXPECT_EQ(checked, (std::vector<bool>{false, true, false})) << "ordinary tabs along the bottom";
    EXPECT_EQ(strip.GetStyle() & kLook, static_cast<DWORD>(TCS_BUTTONS | TCS_BOTTOM));
    EXPECT_EQ(pContext->nTabStyle, 0);
    EXPECT_EQ(pContext->nTabPosition, 1);

    choose(ATabFrm::kIdTabFlat);
    EXPECT_EQ(checked, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(strip.GetStyle() & kLook, static_cast<DWORD>(TCS_BUTTONS | TCS_FLATBUTTONS | TCS_BOTTOM));

    // To the top: the tabs leave the toolbar band free and the view moves below them.
    choose(ATabFrm::kIdTabDown);
    EXPECT_EQ(checked, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(strip.GetStyle() & kLook, static_cast<DWORD>(TCS_BUTTONS | TCS_FLATBUTTONS));
    EXPECT_EQ(pContext->nTabPosition, 0);
    CRect rcTab;
    ASSERT_TRUE(strip.GetItemRect(0, &rcTab));
    strip.ClientToScreen(&rcTab);
    pFrame->ScreenToClient(&rcTab);
    EXPECT_GE(rcTab.top, ATabFrm::kToolBarBand) << "below the toolbar band";
    CView* pView = pFrame->GetActiveView();
    ASSERT_NE(pView, nullptr);
    EXPECT_GE(windowRectIn(pView, pFrame).top, rcTab.bottom) << "the view below the tabs";
    CRect rcClient;
    pFrame->GetClientRect(&rcClient);
    EXPECT_GT(windowRectIn(pView, pFrame).bottom, rcClient.bottom - 10) << "and down to the bottom";

    // Leaving the buttons leaves the flat buttons too; back to the bottom.
    choose(ATabFrm::kIdTabButtons);
    EXPECT_EQ(strip.GetStyle() & kLook, 0u);
    EXPECT_EQ(pContext->nTabStyle, 1);
    choose(ATabFrm::kIdTabDown);
    EXPECT_EQ(checked, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(strip.GetStyle() & kLook, static_cast<DWORD>(TCS_BOTTOM));
    EXPECT_EQ(pContext->nTabPosition, 1);
    EXPECT_EQ(windowRectIn(&strip, pFrame), rcClient) << "the strip spans the client area again";
    pFrame->MDIDestroy();
}

TEST_F(ATabFrmTest, AFrameWithoutContextIsAnOrdinaryOneViewFrame)
{
    // 151 tabs leave the frame without a context.
    auto* pFrame = new ATabChildFrm;
    for (int i = 0; i < 151; ++i)
        pFrame->AddTab("Page", RUNTIME_CLASS(CStripTestView));
    pFrame->InitializeTabs("too many", 0, 0);
    CCreateContext context;
    context.m_pCurrentDoc = new CStripTestDocument;
    context.m_pNewViewClass = RUNTIME_CLASS(CStripTestView);
    ASSERT_TRUE(pFrame->Create(nullptr, "plain", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CRect(0, 0, 300, 200), pMain, &context));
    EXPECT_EQ(pFrame->GetTabStrip().GetSafeHwnd(), nullptr);
    EXPECT_EQ(pFrame->GetTabCount(), 0);
    EXPECT_NE(pFrame->GetDlgItem(AFX_IDW_PANE_FIRST), nullptr);
    EXPECT_FALSE(pFrame->SelectTab(0));
    pFrame->MDIDestroy();
}

TEST_F(ATabFrmTest, ATabWhoseViewCannotBeMadeLeavesTheOldViewShownAndIsTriedAgain)
{
    auto* pFrame = new CAwkwardFrame(FALSE);
    open(pFrame);
    CView* pFirst = pFrame->GetTabView(0);
    ASSERT_NE(pFirst, nullptr);
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const CPoint pt = tabCentre(*pFrame, 1);
        ASSERT_TRUE(AfxTestClick(&pFrame->GetTabStrip(), pt.x, pt.y));
        EXPECT_EQ(pFrame->GetTabView(1), nullptr) << attempt;
        EXPECT_EQ(pFrame->GetActiveView(), pFirst) << attempt;
        EXPECT_TRUE(pFirst->IsWindowVisible()) << attempt;
        EXPECT_EQ(pFrame->GetCurrentTab(), 1) << attempt << ": the strip shows the chosen tab";
        pFrame->GetTabStrip().SetCurSel(0); // so that the next click is a change again
    }
    pFrame->MDIDestroy();
}

TEST_F(ATabFrmTest, BlockedTabActionsRefuseTheFramesCreation)
{
    auto* pFrame = new CAwkwardFrame(TRUE);
    // No view was made for the document, so nothing else takes it.
    auto pDocument = std::make_unique<CStripTestDocument>();
    CCreateContext context;
    context.m_pCurrentDoc = pDocument.get();
    EXPECT_FALSE(pFrame->Create(nullptr, "blocked", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                CRect(0, 0, 300, 200), pMain, &context));
    EXPECT_EQ(pDocument->GetFirstViewPosition(), nullptr);
}
