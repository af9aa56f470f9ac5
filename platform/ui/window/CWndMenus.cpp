// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the CWnd members for the window's menu bar and for message boxes it owns.
#include "ui/CWnd.h"

#include "ui/CMenu.h"
#include "ui/MessageBox.h"

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    return ::SetMenu(m_hWnd, pMenu != nullptr ? pMenu->GetSafeHmenu() : nullptr);
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

void CWnd::DrawMenuBar()
{
    ::DrawMenuBar(m_hWnd);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    CString caption = lpszCaption != nullptr ? CString(lpszCaption) : AfxGetMessageBoxTitle();
    return ::MessageBox(GetSafeHwnd(), lpszText, caption, nType);
}
