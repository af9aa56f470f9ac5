// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls, MacButtons kit: CMacCheckBox, the flat check box (see CMacCheckBox.h).
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

IMPLEMENT_DYNAMIC(CMacCheckBox, CMacButton)

BEGIN_MESSAGE_MAP(CMacCheckBox, CMacButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnReflectedClicked)
END_MESSAGE_MAP()

namespace
{
constexpr int kMarkSize = 13;
} // namespace

CMacCheckBox::CMacCheckBox()
{
    m_nOriginalType = BS_AUTOCHECKBOX;
}

CMacCheckBox::~CMacCheckBox() = default;

UINT CMacCheckBox::DialogCode() const
{
    return DLGC_BUTTON;
}

LRESULT CMacCheckBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case BM_GETCHECK:
        return m_nCheck;
    case BM_SETCHECK:
    {
        int check = static_cast<int>(wParam);
        const BOOL threeState = m_nOriginalType == BS_3STATE || m_nOriginalType == BS_AUTO3STATE;
        if (check == BST_INDETERMINATE && !threeState)
            check = BST_CHECKED;
        check = check == BST_INDETERMINATE ? BST_INDETERMINATE : check ? BST_CHECKED : BST_UNCHECKED;
        if (check != m_nCheck)
        {
            m_nCheck = check;
            Invalidate(FALSE);
        }
        return 0;
    }
    case BM_GETSTATE:
        return CMacButton::WindowProc(message, wParam, lParam) | m_nCheck;
    case WM_GETDLGCODE:
        return DialogCode();
    default:
        return CMacButton::WindowProc(message, wParam, lParam);
    }
}

void CMacCheckBox::OnClicked()
{
    switch (m_nOriginalType)
    {
    case BS_AUTOCHECKBOX:
        SetCheck(m_nCheck == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        SetCheck((m_nCheck + 1) % 3);
        break;
    default:
        break; // BS_CHECKBOX, BS_3STATE: the owner sets the state
    }
}

BOOL CMacCheckBox::OnReflectedClicked()
{
    OnClicked();
    return FALSE; // the parent hears BN_CLICKED as well
}

CRect CMacCheckBox::DrawFace(CDC* pDC, const CRect& rc, UINT)
{
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        GetParent() ? GetParent()->SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()),
                                               reinterpret_cast<LPARAM>(m_hWnd))
                    : 0);
    if (brush)
        pDC->FillRect(&rc, CBrush::FromHandle(brush));
    else
        pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    return rc;
}

void CMacCheckBox::DrawMark(CDC* pDC, const CRect& box, UINT nState)
{
    const BOOL disabled = (nState & ODS_DISABLED) != 0;
    pDC->FillSolidRect(&box, (nState & ODS_SELECTED) ? ::GetSysColor(COLOR_BTNFACE) : RGB(255, 255, 255));
    pDC->Draw3dRect(&box, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
    if (m_nCheck == BST_UNCHECKED)
        return;
    const COLORREF colour = disabled || m_nCheck == BST_INDETERMINATE ? ::GetSysColor(COLOR_GRAYTEXT)
                                                                      : ::GetSysColor(COLOR_BTNTEXT);
    CPen pen(PS_SOLID, 2, colour);
    CPen* old = pDC->SelectObject(&pen);
    pDC->MoveTo(box.left + 3, box.top + 6);
    pDC->LineTo(box.left + 5, box.top + 9);
    pDC->LineTo(box.right - 3, box.top + 3);
    pDC->SelectObject(old);
}

void CMacCheckBox::DrawContent(CDC* pDC, const CRect& rc, UINT nState)
{
    const BOOL leftText = (GetStyle() & BS_LEFTTEXT) != 0;
    const int top = rc.top + (rc.Height() - kMarkSize) / 2;
    const CRect box = leftText ? CRect(rc.right - kMarkSize, top, rc.right, top + kMarkSize)
                               : CRect(rc.left, top, rc.left + kMarkSize, top + kMarkSize);
    DrawMark(pDC, box, nState);
    CString text;
    GetWindowText(text);
    CRect area = rc;
    if (leftText)
        area.right = box.left - 4;
    else
        area.left = box.right + 4;
    pDC->DrawText(text, &area, DT_SINGLELINE | DT_VCENTER | (leftText ? DT_RIGHT : DT_LEFT));
}
