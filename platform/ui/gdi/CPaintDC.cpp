// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPaintDC (see CPaintDC.h).
#include "ui/CPaintDC.h"

#include "ui/CWnd.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps(), m_hWnd(pWnd->GetSafeHwnd())
{
    if (HDC hDC = ::BeginPaint(m_hWnd, &m_ps))
        Attach(hDC);
}

CPaintDC::~CPaintDC()
{
    if (m_hDC)
    {
        Detach();
        ::EndPaint(m_hWnd, &m_ps);
    }
}
