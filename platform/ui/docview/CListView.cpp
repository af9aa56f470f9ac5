// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CListView — the list-view control as a view (see CListView.h).
#include "ui/CListView.h"

#include "ui/CListCtrl.h"
#include "ui/WinListView.h"

IMPLEMENT_DYNCREATE(CListView, CCtrlView)

CListView::CListView() : CCtrlView(WC_LISTVIEW, AFX_WS_DEFAULT_VIEW) {}

BOOL CListView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CCtrlView::PreCreateWindow(cs);
}

CListCtrl& CListView::GetListCtrl() const
{
    // The list functions only send messages to the window, which this view is.
    return ControlAlias(m_listCtrl);
}

void CListView::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CListView::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CCtrlView::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}
