// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls, MacButtons kit: CMacMoreButton, the "more" button (see CMacMoreButton.h).
#include "Dialogs/Controls/MacButtons/CMacMoreButton.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

IMPLEMENT_DYNAMIC(CMacMoreButton, CMacButton)

BEGIN_MESSAGE_MAP(CMacMoreButton, CMacButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnReflectedClicked)
END_MESSAGE_MAP()

namespace
{
constexpr int kArrowWidth = 9;

BOOL isDark(COLORREF colour)
{
    return GetRValue(colour) * 299 + GetGValue(colour) * 587 + GetBValue(colour) * 114 < 128000;
}
} // namespace

CMacMoreButton::CMacMoreButton() = default;

CMacMoreButton::~CMacMoreButton() = default;

void CMacMoreButton::SetMoreShown(BOOL bShown)
{
    m_bMoreShown = bShown ? TRUE : FALSE;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CMacMoreButton::SetColor(COLORREF crFace)
{
    m_crFace = crFace;
    m_bUseColor = TRUE;
    if (m_hWnd)
        Invalidate(FALSE);
}

BOOL CMacMoreButton::OnReflectedClicked()
{
    m_bClickPending = TRUE;
    return FALSE; // the parent handles the click with the state from before it
}

LRESULT CMacMoreButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The click reaches the parent from inside one of the button's own messages (mouse, space,
    // BM_CLICK); the state flips once that message is done, so after the parent's handler.
    ++m_nDepth;
    const LRESULT result = CMacButton::WindowProc(message, wParam, lParam);
    --m_nDepth;
    if (m_nDepth == 0 && m_bClickPending)
    {
        m_bClickPending = FALSE;
        SetMoreShown(!m_bMoreShown);
    }
    return result;
}

CRect CMacMoreButton::DrawFace(CDC* pDC, const CRect& rc, UINT nState)
{
    if (!m_bUseColor)
        return CMacButton::DrawFace(pDC, rc, nState);
    const COLORREF face = m_crFace;
    return DrawFaceIn(pDC, rc, nState, face,
                      RGB(GetRValue(face) * 3 / 4, GetGValue(face) * 3 / 4, GetBValue(face) * 3 / 4));
}

void CMacMoreButton::DrawContent(CDC* pDC, const CRect& rc, UINT nState)
{
    const BOOL disabled = (nState & ODS_DISABLED) != 0;
    COLORREF ink = ::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    if (m_bUseColor && !disabled && isDark(m_crFace))
        ink = RGB(255, 255, 255);
    pDC->SetTextColor(ink);

    // The arrow at the right: up while the more part is shown, down while it is hidden.
    CRect text = rc;
    text.right -= kArrowWidth + 4;
    const int cx = rc.right - 2 - kArrowWidth / 2;
    const int cy = rc.top + rc.Height() / 2;
    CPen pen(PS_SOLID, 1, ink);
    CPen* old = pDC->SelectObject(&pen);
    for (int i = 0; i <= kArrowWidth / 2; ++i)
    {
        const int y = m_bMoreShown ? cy + 2 - i : cy - 2 + i;
        pDC->MoveTo(cx - (kArrowWidth / 2 - i), y);
        pDC->LineTo(cx + (kArrowWidth / 2 - i) + 1, y);
    }
    pDC->SelectObject(old);
    CMacButton::DrawContent(pDC, text, nState);
}
