// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window tabs: TTabItem, one tab of a TTabWnd (see TTabItem.h).
#include "TabView/TTabItem.h"

TTabItem::TTabItem(CWnd* pTabWnd, CWnd* pWnd, LPCTSTR lpszLabel) : m_pWnd(pWnd)
{
    m_caption.Create(lpszLabel, WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(0, 0, 0, 0), pTabWnd, 0xFFFF);
}

TTabItem::~TTabItem()
{
    if (m_caption.GetSafeHwnd() != nullptr)
        m_caption.DestroyWindow();
}
