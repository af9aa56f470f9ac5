// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the FTP tree's search by label and its painting.
#include "DockableWindow/AFTPTreeCtrl.h"

#include "ui/CDC.h"
#include "ui/CMemDC.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

IMPLEMENT_DYNAMIC(AFTPTreeCtrl, ATreeCtrl)

BEGIN_MESSAGE_MAP(AFTPTreeCtrl, ATreeCtrl)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_CHILDACTIVATE()
END_MESSAGE_MAP()

AFTPTreeCtrl::AFTPTreeCtrl() = default;

AFTPTreeCtrl::~AFTPTreeCtrl() = default;

HTREEITEM AFTPTreeCtrl::NextInPreOrder(HTREEITEM hItem) const
{
    if (const HTREEITEM hChild = GetChildItem(hItem))
        return hChild;
    for (HTREEITEM hUp = hItem; hUp; hUp = GetParentItem(hUp))
    {
        if (const HTREEITEM hNext = GetNextSiblingItem(hUp))
            return hNext;
    }
    return nullptr;
}

HTREEITEM AFTPTreeCtrl::FindItemByText(const CString& strText, HTREEITEM hStart) const
{
    if (hStart == nullptr)
        hStart = GetSelectedItem();
    const HTREEITEM hFirst = GetRootItem();
    if (hFirst == nullptr)
        return nullptr;
    HTREEITEM hItem = hStart ? NextInPreOrder(hStart) : hFirst;
    while (true)
    {
        if (hItem == nullptr)
        {
            if (hStart == nullptr)
                return nullptr; // the whole tree was searched once
            hItem = hFirst;     // wrap round
        }
        if (hItem == hStart)
            return nullptr;
        if (GetItemText(hItem) == strText)
            return hItem;
        hItem = NextInPreOrder(hItem);
    }
}

BOOL AFTPTreeCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void AFTPTreeCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    if (rect.IsRectEmpty())
        return;
    // Drawn off-screen and copied back at the end, so the control never flickers.
    CMemDC memDC(&dc, &rect);
    memDC.FillSolidRect(&rect, ::GetSysColor(COLOR_WINDOW));
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(memDC.GetSafeHdc()), 0);
}

void AFTPTreeCtrl::OnChildActivate()
{
    ATreeCtrl::OnChildActivate();
    // The page sits in the tab control inside the work bar dialog.
    CWnd* pPage = GetParent();
    CWnd* pTab = pPage ? pPage->GetParent() : nullptr;
    CWnd* pWorkBar = pTab ? pTab->GetParent() : nullptr;
    if (pWorkBar && pWorkBar->GetSafeHwnd())
    {
        CRect rect;
        pWorkBar->GetClientRect(&rect);
        pWorkBar->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
    }
}
