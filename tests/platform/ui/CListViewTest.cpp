// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the list view: the view is a list control in the styles it asks for, whose items and
// notifications are its own.
#include "WindowTestSupport.h"

#include "ui/CCreateContext.h"
#include "ui/CFrameWnd.h"
#include "ui/CListCtrl.h"
#include "ui/CListView.h"
#include "ui/UiTestHooks.h"
#include "ui/WinListView.h"

#include <utility>
#include <vector>

namespace
{
// A report view that counts the item changes the list reports to it (reflected notifications).
class CReportListView : public CListView
{
    // Lets the frame create the view from its RUNTIME_CLASS, which needs a constructor without
    // arguments.
    DECLARE_DYNCREATE(CReportListView)
public:
    int m_nItemChanges = 0;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // The styles must be in cs before the window is created, and are added to those already
        // there instead of replacing them.
        cs.style |= LVS_REPORT | LVS_SHOWSELALWAYS;
        return CListView::PreCreateWindow(cs);
    }

protected:
    // Reached through the reflecting entry in the message map, so the view handles a notification
    // that its own control sent to the frame.
    afx_msg void OnItemChanged(NMHDR*, LRESULT* pResult)
    {
        ++m_nItemChanges;
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CReportListView, CListView)
BEGIN_MESSAGE_MAP(CReportListView, CListView)
ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnItemChanged)
END_MESSAGE_MAP()
// An owner-drawn report view that notes the rows it is asked to draw.
class COwnerDrawListView : public CListView
{
    DECLARE_DYNCREATE(COwnerDrawListView)
public:
    std::vector<std::pair<UINT, CRect>> m_drawn; // row and rectangle

    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.style |= LVS_REPORT | LVS_OWNERDRAWFIXED;
        return CListView::PreCreateWindow(cs);
    }
    // Paints nothing and only notes the call. Row and rectangle are copied, because the structure
    // is valid only during the call.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override
    {
        m_drawn.emplace_back(lpDrawItemStruct->itemID, CRect(lpDrawItemStruct->rcItem));
    }
};
IMPLEMENT_DYNCREATE(COwnerDrawListView, CListView)
} // namespace

TEST_F(UiTest, AListViewIsItsListControlInTheStylesItAsksFor)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CReportListView);
    // Never deleted here: a CFrameWnd deletes itself once its window is destroyed, so
    // DestroyWindow at the end also frees it, and neither pFrame nor pView may be used after that.
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "List", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, nullptr,
                               0, &context));
    // Makes the new view the active one, which GetActiveView on the next line depends on.
    pFrame->InitialUpdateFrame(nullptr, TRUE);
    auto* pView = dynamic_cast<CReportListView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    TCHAR szClass[64] = {};
    ::GetClassName(pView->GetSafeHwnd(), szClass, 64);
    // The view's own window has the list view class, so there is no separate list inside it.
    EXPECT_STREQ(szClass, WC_LISTVIEW);
    // The type is a value within the mask, so it is masked out and compared; a plain bit test
    // could also match another view type.
    EXPECT_EQ(pView->GetStyle() & LVS_TYPEMASK, DWORD(LVS_REPORT));
    EXPECT_TRUE(pView->GetStyle() & LVS_SHOWSELALWAYS);

    CListCtrl& list = pView->GetListCtrl();
    EXPECT_NE(dynamic_cast<CListCtrl*>(static_cast<CWnd*>(&list)), nullptr) << "a real CListCtrl";
    // Both objects stand for one window, so whatever is done through list happens to the view
    // itself.
    EXPECT_EQ(list.m_hWnd, pView->m_hWnd);
    EXPECT_EQ(list.InsertColumn(0, "Schema", LVCFMT_LEFT, 120), 0);
    EXPECT_EQ(list.InsertItem(0, "SCOTT"), 0);
    EXPECT_EQ(list.InsertItem(1, "HR"), 1);
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(1, 0), "HR");
    // Setting up the rows may already have reported changes, so only the increase after this point
    // is checked.
    const int nBefore = pView->m_nItemChanges;
    EXPECT_TRUE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_GT(pView->m_nItemChanges, nBefore);
    pFrame->DestroyWindow();
}

TEST_F(UiTest, AnOwnerDrawnListViewDrawsItsRowsInTheColumnsBounds)
{
    CCreateContext context;
    // The frame creates whichever view class the context names, so the context has to be filled in
    // before Create.
    context.m_pNewViewClass = RUNTIME_CLASS(COwnerDrawListView);
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "List", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), nullptr, nullptr,
                               0, &context));
    pFrame->InitialUpdateFrame(nullptr, TRUE);
    auto* pView = dynamic_cast<COwnerDrawListView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    CListCtrl& list = pView->GetListCtrl();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Size", LVCFMT_LEFT, 50);
    list.InsertItem(0, "one");
    list.InsertItem(1, "two");
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(pView, image));
    // One rendering must ask for each of the two rows exactly once; a repeated or skipped row
    // changes the size.
    ASSERT_EQ(pView->m_drawn.size(), 2u) << "the frame hands each row back to the view";
    EXPECT_EQ(pView->m_drawn[1].first, 1u);
    CRect row;
    list.GetItemRect(1, &row, LVIR_BOUNDS);
    // The rectangle handed to DrawItem is the one the list reports for the row, so an owner-drawn
    // view can rely on either.
    EXPECT_EQ(pView->m_drawn[1].second, row);
    // The columns are 100 and 50 wide, which makes 150, while the frame is 400 wide.
    EXPECT_EQ(row.Width(), 150) << "the columns' width, not the window's";
    pFrame->DestroyWindow();
}
