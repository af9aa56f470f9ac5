// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the header label.
#include "Ftp/CHeaderStatic.h"

#include "ui/CDC.h"
#include "ui/CClientDC.h"
#include "ui/CMemDC.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CHeaderStatic, CStatic)

BEGIN_MESSAGE_MAP(CHeaderStatic, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CHeaderStatic::PreSubclassWindow()
{
    if (!m_font.GetSafeHandle())
        m_font.CreateFont(16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    CStatic::PreSubclassWindow();
}

void CHeaderStatic::SetText(LPCTSTR lpszText)
{
    m_strText = lpszText;
    CRect rcClient;
    GetClientRect(&rcClient);
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(&m_font);
    const CSize size = dc.GetTextExtent(m_strText);
    dc.SelectObject(pOld);
    m_rcText.SetRect(1, 1, 1 + size.cx + 22, 1 + rcClient.Height() - 2);
    Invalidate();
}

void CHeaderStatic::Draw(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, ::GetSysColor(COLOR_BTNSHADOW));
    CRect rcText = m_rcText;
    rcText.right = std::min<LONG>(rcText.right, rcClient.Width() - 1) - 12;
    rcText.DeflateRect(5, 0);
    CFont* pOld = pDC->SelectObject(&m_font);
    pDC->SetTextColor(RGB(255, 255, 255));
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(m_strText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_PATH_ELLIPSIS);
    pDC->SelectObject(pOld);
}

void CHeaderStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CMemDC memDC(&dc, &rcClient);
    Draw(&memDC);
}
