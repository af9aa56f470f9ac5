// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: painting of the docking bar — background, sizing edges and the gripper strip
// with the bar's title and its close button.
#include "DockableWindow/ADockingBar.h"

#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"

namespace
{
void DrawCloseButton(CDC* pDC, const CRect& rect)
{
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNTEXT));
    CPen* pOldPen = pDC->SelectObject(&pen);
    const CRect rectCross(rect.left + 3, rect.top + 3, rect.right - 3, rect.bottom - 3);
    for (int i = 0; i < 2; ++i)
    {
        pDC->MoveTo(rectCross.left + i, rectCross.top);
        pDC->LineTo(rectCross.right + i, rectCross.bottom);
        pDC->MoveTo(rectCross.right - 1 + i, rectCross.top);
        pDC->LineTo(rectCross.left - 1 + i, rectCross.bottom);
    }
    pDC->SelectObject(pOldPen);
}

// Two raised lines along the strip, as the classic bars' grippers have.
void DrawGrip(CDC* pDC, const CRect& rect, bool bAcross)
{
    const COLORREF clrHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    for (int i = 0; i < 2; ++i)
    {
        if (bAcross)
            pDC->Draw3dRect(rect.left + 2 + 4 * i, rect.top, 3, rect.Height(), clrHilite, clrShadow);
        else
            pDC->Draw3dRect(rect.left, rect.top + 2 + 4 * i, rect.Width(), 3, clrHilite, clrShadow);
    }
}
} // namespace

void ADockingBar::DoPaint(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    pDC->FillSolidRect(&rectClient, ::GetSysColor(COLOR_BTNFACE));
    const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF clrHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    for (const CRect& rectEdge : {InnerEdgeRect(rectClient), TrailingEdgeRect(rectClient)})
    {
        if (!rectEdge.IsRectEmpty())
            pDC->Draw3dRect(&rectEdge, clrHilite, clrShadow);
    }
    const CRect rectGripper = GripperRect(rectClient);
    if (rectGripper.IsRectEmpty())
        return;
    const CRect rectClose = GetCloseButtonRect();
    DrawCloseButton(pDC, rectClose);

    CString strTitle;
    GetWindowText(strTitle);
    LOGFONT lf{};
    CFont::FromHandle(HFONT(::GetStockObject(DEFAULT_GUI_FONT)))->GetLogFont(&lf);
    const bool bColumn = !IsHorzDocked();
    CRect rectText(rectGripper);
    if (bColumn)
    {
        // On top of a bar in a column: the title from the left, the grip up to the button.
        rectText.left += 4;
        rectText.right = rectClose.left - 4;
    }
    else
    {
        // At the start of a bar in a row: the title reads upwards below the button.
        lf.lfEscapement = lf.lfOrientation = 900;
        rectText.top = rectClose.bottom + 4;
    }
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOldFont = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    const CSize sizeText = pDC->GetTextExtent(strTitle);
    if (bColumn)
    {
        pDC->DrawText(strTitle, &rectText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        CRect rectGrip(rectText.left + sizeText.cx + 6, rectText.top + rectText.Height() / 2 - 4,
                       rectText.right, rectText.top + rectText.Height() / 2 + 5);
        if (rectGrip.Width() > 8)
            DrawGrip(pDC, rectGrip, false);
    }
    else
    {
        const int x = rectText.left + (rectText.Width() - sizeText.cy) / 2;
        pDC->TextOut(x, rectText.top + sizeText.cx, strTitle);
        CRect rectGrip(rectText.left + rectText.Width() / 2 - 4, rectText.top + sizeText.cx + 6,
                       rectText.left + rectText.Width() / 2 + 5, rectText.bottom - 4);
        if (rectGrip.Height() > 8)
            DrawGrip(pDC, rectGrip, true);
    }
    pDC->SelectObject(pOldFont);
}
