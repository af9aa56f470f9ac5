// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls, MacButtons kit: CMacRadioButton, the flat radio button (see CMacRadioButton.h).
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

IMPLEMENT_DYNAMIC(CMacRadioButton, CMacCheckBox)

CMacRadioButton::CMacRadioButton()
{
    m_nOriginalType = BS_AUTORADIOBUTTON;
}

CMacRadioButton::~CMacRadioButton() = default;

UINT CMacRadioButton::DialogCode() const
{
    return DLGC_BUTTON | DLGC_RADIOBUTTON;
}

void CMacRadioButton::OnClicked()
{
    if (m_nOriginalType != BS_AUTORADIOBUTTON)
        return; // BS_RADIOBUTTON: the owner sets the state
    // The group: from the sibling with WS_GROUP at or before this button to the next one.
    const HWND self = m_hWnd;
    HWND first = self;
    while (!(::GetWindowLong(first, GWL_STYLE) & WS_GROUP))
    {
        const HWND previous = ::GetWindow(first, GW_HWNDPREV);
        if (!previous)
            break;
        first = previous;
    }
    for (HWND h = first; h; h = ::GetWindow(h, GW_HWNDNEXT))
    {
        if (h != first && (::GetWindowLong(h, GWL_STYLE) & WS_GROUP))
            break;
        if (h != self && (::SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            ::SendMessage(h, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SetCheck(BST_CHECKED);
}

void CMacRadioButton::DrawMark(CDC* pDC, const CRect& box, UINT nState)
{
    const BOOL disabled = (nState & ODS_DISABLED) != 0;
    CBrush face((nState & ODS_SELECTED) ? ::GetSysColor(COLOR_BTNFACE) : RGB(255, 255, 255));
    CPen frame(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CBrush* oldBrush = pDC->SelectObject(&face);
    CPen* oldPen = pDC->SelectObject(&frame);
    pDC->Ellipse(box.left, box.top, box.right, box.bottom);
    if (m_nCheck != BST_UNCHECKED)
    {
        CBrush dot(::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        CPen dotPen(PS_SOLID, 1, ::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        pDC->SelectObject(&dot);
        pDC->SelectObject(&dotPen);
        pDC->Ellipse(box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
        pDC->SelectObject(&face);
        pDC->SelectObject(&frame);
    }
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
}
