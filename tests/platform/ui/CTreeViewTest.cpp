// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tree view: the view is a tree control whose items and notifications are its own.
#include "WindowTestSupport.h"

#include "ui/CCreateContext.h"
#include "ui/CFrameWnd.h"
#include "ui/CTreeCtrl.h"
#include "ui/CTreeView.h"

namespace
{
// Counts the selection changes the tree reports to its view (reflected notifications).
class CCountingTreeView : public CTreeView
{
    DECLARE_DYNCREATE(CCountingTreeView)
public:
    int m_nSelChanges = 0;

protected:
    afx_msg void OnSelChanged(NMHDR*, LRESULT* pResult)
    {
        ++m_nSelChanges;
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CCountingTreeView, CTreeView)
BEGIN_MESSAGE_MAP(CCountingTreeView, CTreeView)
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
END_MESSAGE_MAP()
} // namespace

TEST_F(UiTest, ATreeViewIsItsTreeControl)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CCountingTreeView);
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "Tree", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, nullptr,
                               0, &context));
    pFrame->InitialUpdateFrame(nullptr, TRUE);
    auto* pView = dynamic_cast<CCountingTreeView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    CTreeCtrl& tree = pView->GetTreeCtrl();
    EXPECT_NE(dynamic_cast<CTreeCtrl*>(static_cast<CWnd*>(&tree)), nullptr) << "a real CTreeCtrl";
    EXPECT_EQ(tree.m_hWnd, pView->m_hWnd);
    HTREEITEM hRoot = tree.InsertItem("Connections");
    HTREEITEM hChild = tree.InsertItem("SCOTT@ORCL", hRoot);
    EXPECT_EQ(tree.GetCount(), 2u);
    EXPECT_EQ(tree.GetItemText(hChild), "SCOTT@ORCL");
    EXPECT_TRUE(tree.SelectItem(hRoot));
    EXPECT_EQ(tree.GetSelectedItem(), hRoot);
    EXPECT_EQ(pView->m_nSelChanges, 1);
    pFrame->DestroyWindow();
}
