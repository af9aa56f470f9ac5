// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CClientDC (see CClientDC.h).
#include "ui/CClientDC.h"

#include "ui/CWnd.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(CWnd::GetSafeHwnd(pWnd))
{
    if (HDC hDC = ::GetDC(m_hWnd))
        Attach(hDC);
}

CClientDC::~CClientDC()
{
    if (m_hDC)
        ::ReleaseDC(m_hWnd, Detach());
}
