// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CLBTabCtrl and CLBTabDemoPropSheet: the tab control's up-down becomes the flat spin,
// a tab cut by it ends before the arrows with a zigzag and no text under them, hovering darkens a
// tab's right edge until the mouse leaves, TCM_SETCURSEL tells the parent as a click does, and F1
// in the sheet asks for help on its context id.
#include "Dialogs/Controls/CLBTabCtrl.h"
#include "Dialogs/Controls/CLBTabDemoPropSheet.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CWinApp.h"
#include "ui/ShellTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/WinTab.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
constexpr UINT kTab = 501;
constexpr UINT kUpDown = 502;

// The sheet's stand-in: notes the codes of the notifications its children send.
class NotifyParent : public CWnd
{
public:
    std::vector<UINT> codes;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        codes.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

class CLBTabCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "sheet", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50,
                                    50, 420, 260, nullptr, nullptr));
        hTab = ::CreateWindowEx(0, "SysTabControl32", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 10, 10,
                                290, 150, parent.GetSafeHwnd(),
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kTab)), nullptr, nullptr);
        ASSERT_NE(hTab, nullptr);
        const char* names[] = {"General", "Columns", "Indexes", "Triggers", "Privileges", "Storage"};
        for (int i = 0; i < 6; ++i)
        {
            TCITEM item = {};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<char*>(names[i]);
            ::SendMessage(hTab, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
        }
        // The control's scroll arrows at the right end of the tab row.
        RECT first = {};
        ::SendMessage(hTab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
        hUpDown = ::CreateWindowEx(0, "msctls_updown32", "", WS_CHILD | WS_VISIBLE | UDS_HORZ, 290 - 36,
                                   first.top, 34, first.bottom - first.top, hTab,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kUpDown)), nullptr, nullptr);
        ASSERT_NE(hUpDown, nullptr);
        ::SendMessage(hUpDown, UDM_SETRANGE32, 0, 5);
    }
    CRect Item(int n)
    {
        CRect r;
        EXPECT_TRUE(tab.GetItemRect(n, &r));
        return r;
    }
    // The tab that runs under the arrows.
    int CutTab()
    {
        for (int i = 0; i < tab.GetItemCount(); ++i)
        {
            const CRect r = Item(i);
            if (r.left < tab.GetSpinRect().left && r.right > tab.GetSpinRect().left)
                return i;
        }
        return -1;
    }
    AFX_RENDERED_WINDOW Render(bool bRepaint = true)
    {
        if (bRepaint)
            tab.Invalidate();
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(&tab, image));
        return image;
    }

    NotifyParent parent;
    HWND hTab = nullptr;
    HWND hUpDown = nullptr;
    CLBTabCtrl tab;
};
} // namespace

TEST_F(CLBTabCtrlTest, ATabCutByTheArrowsEndsBeforeThemInAZigzagWithoutText)
{
    ASSERT_TRUE(tab.SubclassWindow(hTab));
    EXPECT_EQ(tab.m_Spin.GetSafeHwnd(), hUpDown) << "the up-down became the flat spin";
    const CRect spin = tab.GetSpinRect();
    ASSERT_FALSE(spin.IsRectEmpty());
    const int cut = CutTab();
    ASSERT_GT(cut, 0) << "spin " << spin.left << "; tab 4: " << Item(4).left << ".." << Item(4).right
                      << "; tab 5: " << Item(5).left << ".." << Item(5).right;
    const CRect r = Item(cut);

    const AFX_RENDERED_WINDOW image = Render();
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(image.At(spin.left - 6, r.top), highlight)
        << "the top edge runs on to 4 pixels before the arrows";
    EXPECT_EQ(image.At(spin.left - 2, r.top), face) << "and stops there";
    EXPECT_EQ(image.At(spin.right + 1, r.top), face) << "a tab that begins under the arrows is not drawn";
    EXPECT_GT(image.Count(shadow, spin.left - 5, r.top + 1, spin.left, r.bottom - 1), 2) << "the zigzag";
    EXPECT_EQ(image.Count(RGB(0, 0, 0), spin.left - 5, r.top, spin.left, r.bottom), 0)
        << "the text is clipped 5 pixels before the arrows";
    EXPECT_GT(image.Count(RGB(0, 0, 0), r.left + 2, r.top, spin.left - 5, r.bottom), 0)
        << "left-aligned text";

    // An uncut tab ends in a straight shadow edge.
    const CRect other = Item(1);
    EXPECT_EQ(image.At(other.right - 1, (other.top + other.bottom) / 2), shadow);
}

TEST_F(CLBTabCtrlTest, HoveringDarkensATabsRightEdgeUntilTheMouseLeaves)
{
    ASSERT_TRUE(tab.SubclassWindow(hTab));
    Render();
    const CRect r = Item(1);
    const CPoint edge(r.right - 1, (r.top + r.bottom) / 2);
    tab.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(r.left + 10, r.top + 5));
    EXPECT_EQ(tab.GetHotTab(), 1);
    EXPECT_EQ(Render(false).At(edge.x, edge.y), ::GetSysColor(COLOR_3DDKSHADOW));

    tab.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(tab.GetHotTab(), -1);
    EXPECT_EQ(Render(false).At(edge.x, edge.y), ::GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(CLBTabCtrlTest, SelectingByMessageTellsTheParentAsAClickDoes)
{
    ASSERT_TRUE(tab.SubclassWindow(hTab));
    parent.codes.clear();
    tab.SetCurSel(2);
    EXPECT_EQ(parent.codes, (std::vector<UINT>{static_cast<UINT>(TCN_SELCHANGE)}));
    EXPECT_EQ(tab.GetCurSel(), 2);
    // The selected tab is drawn raised and joined to the page: its top edge is 2 pixels higher.
    const CRect r = Item(2);
    const AFX_RENDERED_WINDOW image = Render();
    EXPECT_EQ(image.At((r.left + r.right) / 2, r.top - 2), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(image.At((r.left + r.right) / 2, r.bottom + 1), ::GetSysColor(COLOR_BTNFACE))
        << "no page frame under the selected tab";
}

TEST_F(CLBTabCtrlTest, F1InTheSheetAsksForHelpOnItsContextId)
{
    CWinApp app("FlatTabsHelp");
    free(const_cast<char*>(app.m_pszHelpFilePath));
    app.m_pszHelpFilePath = strdup("/nonexistent/tarvik.hlp"); // freed by the application
    AfxSetShellHook([](const AFX_SHELL_REQUEST&) { return TRUE; });
    CLBTabDemoPropSheet sheet("Flat tabs");
    sheet.m_nHelpId = 4711;
    AfxClearShellRequests();
    MSG msg = {};
    msg.message = WM_KEYF1;
    EXPECT_TRUE(sheet.PreTranslateMessage(&msg)) << "F1 is consumed";
    const std::vector<AFX_SHELL_REQUEST> requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_STREQ(requests[0].strSource, "WinHelp");
    EXPECT_EQ(requests[0].dwData, static_cast<ULONG_PTR>(4711));
    AfxSetShellHook({});
}
