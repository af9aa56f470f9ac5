// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tab window of a splitter pane: one view per sub-pane of kinds 1, 2 and 4 with
// consecutive child ids (other kinds get no tab), the strip at the top with the views below it,
// switching tabs by a click, and the -101 notification to the list view for every click, also
// one right of the last tab.
#include "Lists/TTabWnd.h"

#include "EditController/APaneData.h"
#include "Lists/AListGridView.h"
#include "TabView/TTabItem.h"

#include "ui/CCreateContext.h"
#include "ui/CFrameWnd.h"
#include "ui/CSplitterWnd.h"
#include "ui/UiTestHooks.h"

#include "Source/ProgramResourcesTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Stand-ins for the DBA toolbox's chart and edit views, found by their class names.
class AGraficControllerView : public CView
{
    DECLARE_DYNCREATE(AGraficControllerView)
protected:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(AGraficControllerView, CView)

class ADBAToolBoxEditView : public CView
{
    DECLARE_DYNCREATE(ADBAToolBoxEditView)
protected:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(ADBAToolBoxEditView, CView)

// The list view of the window: records the notifications of the tab window.
class CListSpy : public AListGridView
{
public:
    std::vector<int> codes;

protected:
    afx_msg void OnTabClicked(NMHDR* pNMHDR, LRESULT*) { codes.push_back(static_cast<int>(pNMHDR->code)); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CListSpy, AListGridView)
ON_NOTIFY(TTN_TABCLICKED, AFX_IDW_PANE_FIRST + 16, OnTabClicked)
END_MESSAGE_MAP()

class TTabWndTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "list window", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
        ASSERT_TRUE(m_splitter.CreateStatic(m_pFrame, 2, 1));
        m_splitter.MoveWindow(0, 0, 480, 380);
        m_pList = new CListSpy;
        ASSERT_TRUE(m_pList->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_splitter,
                                    static_cast<UINT>(m_splitter.IdFromRowCol(0, 0)), &m_context));
        ASSERT_TRUE(m_splitter.CreateView(1, 0, RUNTIME_CLASS(TTabWnd), CSize(0, 0), &m_context));
        m_splitter.SetRowInfo(0, 100, 10);
        m_splitter.RecalcLayout();
        m_pTab = dynamic_cast<TTabWnd*>(m_splitter.GetPane(1, 0));
        ASSERT_NE(m_pTab, nullptr);

        const int kinds[] = {7, 3, 2, 4, 1};
        const char* names[] = {"Rows", "Skipped", "Chart", "Script", "More rows"};
        for (int i = 0; i < 5; ++i)
        {
            m_subs[i].SetViewKind(kinds[i]);
            m_subs[i].SetTitle(names[i]);
            m_data.AddSubItem(&m_subs[i]);
        }
        m_data.SetLink(42);
        m_pList->SetPaneData(&m_data);
    }
    void TearDown() override
    {
        m_pFrame->DestroyWindow();
        ProgramResourcesTest::TearDown();
    }
    CRect rectOf(CWnd* pWnd) const
    {
        CRect rect;
        pWnd->GetWindowRect(&rect);
        m_pTab->ScreenToClient(&rect);
        return rect;
    }

    CFrameWnd* m_pFrame = nullptr;
    CSplitterWnd m_splitter;
    CCreateContext m_context;
    CListSpy* m_pList = nullptr;
    TTabWnd* m_pTab = nullptr;
    APaneData m_data;
    APaneData m_subs[5];
};
} // namespace

TEST_F(TTabWndTest, OneViewPerSubPaneOfKindsOneTwoAndFourWithConsecutiveIds)
{
    m_pTab->SetTabPosition(0);
    m_pTab->AddPaneViews(1, m_pTab, &m_context, m_pList);
    ASSERT_EQ(m_pTab->GetTabCount(), 4) << "kind 3 gets no tab; the first takes the given kind";
    EXPECT_TRUE(m_pTab->GetTabWnd(0)->IsKindOf(RUNTIME_CLASS(AListGridView)));
    EXPECT_STREQ(m_pTab->GetTabWnd(1)->GetRuntimeClass()->m_lpszClassName, "AGraficControllerView");
    EXPECT_STREQ(m_pTab->GetTabWnd(2)->GetRuntimeClass()->m_lpszClassName, "ADBAToolBoxEditView");
    EXPECT_TRUE(m_pTab->GetTabWnd(3)->IsKindOf(RUNTIME_CLASS(AListGridView)));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_pTab->GetTabWnd(i)->GetDlgCtrlID(), TTABWND_FIRST_VIEW_ID + i) << i;
    EXPECT_EQ(m_subs[2].GetLink(), 42) << "the sub-panes take the link value";
    EXPECT_TRUE(m_pTab->GetTabWnd(0)->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(m_pTab->GetTabWnd(1)->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(m_pTab->GetTabWnd(1)->IsWindowEnabled());
    EXPECT_EQ(m_pTab->GetTabWnd(7), nullptr);

    // The strip at the top: the views lie at (1, 31) and are 32 pixels shorter than the pane.
    CRect client;
    m_pTab->GetClientRect(&client);
    m_pTab->RecalcLayout(-1, -1);
    EXPECT_EQ(rectOf(m_pTab->GetTabWnd(0)), CRect(1, 31, client.right - 1, client.bottom - 1));
}

TEST_F(TTabWndTest, ClicksSwitchTabsAndAlwaysNotifyTheListView)
{
    m_pTab->SetTabPosition(0);
    m_pTab->AddPaneViews(1, m_pTab, &m_context, m_pList);
    ASSERT_TRUE(m_pTab->SwitchTab(0, TRUE, TRUE));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(m_pTab, image)); // paints the strip, which records the tabs' places

    // The second tab starts where the first ends.
    m_pTab->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(0, 16));
    EXPECT_EQ(m_pTab->GetCurSel(), 0);
    int x = 0;
    for (; x < 1000 && m_pTab->HitTest(x, 16) == 0; ++x)
    {
    }
    ASSERT_EQ(m_pTab->HitTest(x + 2, 16), 1);
    m_pTab->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x + 2, 16));
    EXPECT_EQ(m_pTab->GetCurSel(), 1);
    EXPECT_TRUE(m_pTab->GetTabWnd(1)->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(m_pTab->GetTabWnd(1)->IsWindowEnabled());
    EXPECT_FALSE(m_pTab->GetTabWnd(0)->GetStyle() & WS_VISIBLE);

    // Right of the last tab and below the strip: nothing switches, the list view hears all the same.
    m_pTab->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(470, 16));
    m_pTab->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x + 2, 28));
    EXPECT_EQ(m_pTab->GetCurSel(), 1);
    EXPECT_EQ(m_pList->codes, std::vector<int>(4, TTN_TABCLICKED));

    EXPECT_FALSE(m_pTab->SwitchTab(9, TRUE, FALSE));
    EXPECT_FALSE(m_pTab->SwitchTab(-1, TRUE, FALSE));
    EXPECT_TRUE(m_pTab->SwitchTab(1, FALSE, FALSE));
    EXPECT_EQ(m_pTab->GetCurSel(), 1);
}

TEST_F(TTabWndTest, StripAtTheBottomAndLongCaptionsCutAtTwoHundredPixels)
{
    m_subs[0].SetTitle(CString('x', 120));
    m_pTab->AddPaneViews(1, m_pTab, &m_context, m_pList);
    ASSERT_EQ(m_pTab->GetTabPosition(), 1) << "the strip starts at the bottom";
    CRect client;
    m_pTab->GetClientRect(&client);
    m_pTab->RecalcLayout(-1, -1);
    EXPECT_EQ(rectOf(m_pTab->GetTabWnd(0)), CRect(1, 0, client.right - 1, client.bottom - 30));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(m_pTab, image));
    const int y = client.bottom - 16;
    EXPECT_EQ(m_pTab->HitTest(0, y), 0);
    EXPECT_EQ(m_pTab->HitTest(206, y), 0) << "a tab of 200 + 6 pixels, limits included";
    EXPECT_EQ(m_pTab->HitTest(207, y), 1);
    EXPECT_EQ(m_pTab->HitTest(100, client.bottom - 27), -1) << "above the band";
}
