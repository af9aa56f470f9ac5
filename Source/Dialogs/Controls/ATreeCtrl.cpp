// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ATreeCtrl, the tree control base.
#include "ATreeCtrl.h"

#include "core/CString.h"

// A right click runs the whole menu cycle in OnRButtonDown: build the menu, select the item under
// the mouse, show the menu through the virtual TrackContextMenu and destroy it. The chosen command
// comes back to this window through the message map and ends in WalkAll, which serves both
// expanding and collapsing. m_bMenuBuilt tells whether m_menu currently holds a menu, so that it
// is destroyed once.
IMPLEMENT_DYNCREATE(ATreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(ATreeCtrl, CTreeCtrl)
ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClk)
ON_NOTIFY_REFLECT(NM_RCLICK, OnRClick)
ON_WM_CONTEXTMENU()
ON_WM_RBUTTONDOWN()
ON_COMMAND(ATreeCtrl::kExpandAllCommand, OnExpandAll)
ON_COMMAND(ATreeCtrl::kCollapseAllCommand, OnCollapseAll)
END_MESSAGE_MAP()

ATreeCtrl::ATreeCtrl() = default;

ATreeCtrl::~ATreeCtrl()
{
    // Covers a menu left over when an override of TrackContextMenu did not call the base.
    if (m_bMenuBuilt)
        m_menu.DestroyMenu();
}

HTREEITEM ATreeCtrl::ItemFromPoint(CTreeCtrl* pTree, CPoint point)
{
    if (pTree == nullptr || pTree->GetSafeHwnd() == nullptr)
        return nullptr;
    CRect client;
    pTree->GetClientRect(&client);
    if (!client.PtInRect(point))
        return nullptr;
    for (HTREEITEM hItem = pTree->GetFirstVisibleItem(); hItem != nullptr;
         hItem = pTree->GetNextVisibleItem(hItem))
    {
        CRect rect;
        // FALSE asks for the full line, so a click to the right of the text still finds the item.
        if (pTree->GetItemRect(hItem, &rect, FALSE) && rect.PtInRect(point))
            return hItem;
    }
    return nullptr;
}

void ATreeCtrl::ExpandBranch(HTREEITEM hItem, UINT nCode)
{
    for (HTREEITEM hChild = GetChildItem(hItem); hChild != nullptr; hChild = GetNextSiblingItem(hChild))
    {
        if (ItemHasChildren(hChild))
        {
            // Expanded before the recursion reads its children, so children inserted during the
            // expansion are walked too.
            Expand(hChild, nCode);
            ExpandBranch(hChild, nCode);
        }
    }
}

void ATreeCtrl::WalkAll(UINT nCode)
{
    for (HTREEITEM hItem = GetRootItem(); hItem != nullptr; hItem = GetNextSiblingItem(hItem))
    {
        Expand(hItem, nCode);
        ExpandBranch(hItem, nCode);
    }
    // In an empty tree the root is null, which just clears the selection.
    SelectItem(GetRootItem());
}

void ATreeCtrl::ExpandAll()
{
    WalkAll(TVE_EXPAND);
}

void ATreeCtrl::CollapseAll()
{
    WalkAll(TVE_COLLAPSE);
}

void ATreeCtrl::TrackContextMenu()
{
    if (!m_bMenuBuilt)
        return;
    m_menu.TrackPopupMenu(TPM_LEFTBUTTON, m_menuPoint.x, m_menuPoint.y, this);
    // The command carries its id alone, so the menu need not outlive its display.
    m_menu.DestroyMenu();
    m_bMenuBuilt = FALSE;
}

void ATreeCtrl::OnDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

void ATreeCtrl::OnRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

// Swallows WM_CONTEXTMENU, so it does not travel on to the parent and open a second menu there.
void ATreeCtrl::OnContextMenu(CWnd*, CPoint) {}

void ATreeCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_bMenuBuilt)
        m_menu.DestroyMenu();
    m_menu.CreatePopupMenu();
    m_bMenuBuilt = TRUE;
    CRect window;
    GetWindowRect(&window);
    m_menuPoint = CPoint(point.x + window.left, point.y + window.top);
    // Selected before the menu opens, so an override of TrackContextMenu can go by the selection.
    // A click beside the items keeps the old one.
    if (HTREEITEM hItem = ItemFromPoint(this, point))
        SelectItem(hItem);
    CString expand;
    CString collapse;
    expand.LoadString(1215);
    collapse.LoadString(1216);
    m_menu.AppendMenu(MF_STRING, kExpandAllCommand, expand);
    m_menu.AppendMenu(MF_STRING, kCollapseAllCommand, collapse);
    TrackContextMenu();
    CTreeCtrl::OnRButtonDown(nFlags, point);
}

void ATreeCtrl::OnExpandAll()
{
    ExpandAll();
}

void ATreeCtrl::OnCollapseAll()
{
    CollapseAll();
}
