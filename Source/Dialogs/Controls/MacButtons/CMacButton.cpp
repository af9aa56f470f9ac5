// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls, MacButtons kit: CMacButton, the flat push button (see CMacButton.h).
#include "Dialogs/Controls/MacButtons/CMacButton.h"

#include "ui/CDC.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMacButton, CButton)

CMacButton::CMacButton() = default;
CMacButton::~CMacButton() = default;

void CMacButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    const UINT style = GetButtonStyle();
    const UINT type = style & BS_TYPEMASK;
    if (type != BS_OWNERDRAW)
        m_nOriginalType = type;
    SetButtonStyle((style & ~BS_TYPEMASK) | BS_OWNERDRAW, FALSE);
}

void CMacButton::SetIcon(HICON hIcon)
{
    m_hIcon = hIcon;
    if (m_hWnd)
        Invalidate();
}

void CMacButton::SetIconId(UINT nIconId)
{
    SetIcon(::AfxLoadIcon(nIconId));
}

CRect CMacButton::DrawFace(CDC* pDC, const CRect& rc, UINT nState)
{
    return DrawFaceIn(pDC, rc, nState, ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNSHADOW));
}

CRect CMacButton::DrawFaceIn(CDC* pDC, const CRect& rc, UINT nState, COLORREF face, COLORREF pushedFace)
{
    const BOOL pushed = (nState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(&rc, pushed ? pushedFace : face);
    pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_3DDKSHADOW));
    CRect inner = rc;
    inner.DeflateRect(3, 3);
    if (pushed)
        inner.OffsetRect(1, 1);
    return inner;
}

void CMacButton::DrawContent(CDC* pDC, const CRect& rc, UINT nState)
{
    CString text;
    GetWindowText(text);
    CRect area = rc;
    if (m_hIcon)
    {
        SIZE size = {16, 16};
        AfxGetIconSize(m_hIcon, &size);
        const int width = text.IsEmpty() ? size.cx : size.cx + 4 + pDC->GetTextExtent(text).cx;
        const int left = area.left + std::max<int>(0, (area.Width() - width) / 2);
        pDC->DrawIcon(left, area.top + (area.Height() - size.cy) / 2, m_hIcon);
        area.left = left + size.cx + 4;
        if (text.IsEmpty())
            return;
        pDC->DrawText(text, &area, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        return;
    }
    pDC->DrawText(text, &area, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    (void)nState;
}

void CMacButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rc(lpDrawItemStruct->rcItem);
    const UINT state = lpDrawItemStruct->itemState;
    const int saved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    if (CFont* font = GetFont())
        pDC->SelectObject(font);
    pDC->SetTextColor(::GetSysColor((state & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    const CRect content = DrawFace(pDC, rc, state);
    DrawContent(pDC, content, state);
    if (state & ODS_FOCUS)
    {
        CRect focus = rc;
        focus.DeflateRect(2, 2);
        pDC->DrawFocusRect(&focus);
    }
    pDC->RestoreDC(saved);
}
