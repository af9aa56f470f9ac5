// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CWindowDC (see CWindowDC.h).
#include "ui/CWindowDC.h"

#include "ui/CWnd.h"

IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(CWnd::GetSafeHwnd(pWnd))
{
    if (HDC hDC = ::GetWindowDC(m_hWnd))
        Attach(hDC);
}

CWindowDC::~CWindowDC()
{
    if (m_hDC)
        ::ReleaseDC(m_hWnd, Detach());
}
