// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration: CDemoControls (see CDemoControls.h).
#include "CDemoControls.h"

#include "ui/CGdiObject.h"
#include "ui/SystemMetrics.h"

namespace
{
// Lays out a fixed panel of standard controls and links some of them. Typing in the name edit
// refreshes the greeting below it; either push button advances the progress bar and copies its
// position to the slider, while dragging the slider sets the bar. Both have a range of 0 to 100,
// so positions pass between them unscaled. The swatch button paints itself in DrawItem.
enum : UINT
{
    kName = 100,
    kCount,
    kSpin,
    kRadio,
    // Leaves 103 to 105 for the three radio buttons, which are created with kRadio + i; the check
    // box gets 106.
    kCheck = kRadio + 3,
    kThreeState,
    kSlider,
    kProgress,
    kSwatch,
    kStep,
    kEcho,
};
} // namespace

// Windows paints nothing for a BS_OWNERDRAW button, so face, edge, caption and focus mark are all
// drawn here on every request, in that order, each over the last.
void CDemoSwatchButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rc(lpDrawItemStruct->rcItem);
    const bool pushed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&rc, pushed ? RGB(0, 90, 150) : RGB(40, 140, 210));
    dc->DrawEdge(&rc, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(255, 255, 255));
    dc->DrawText("Owner-draw", -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (lpDrawItemStruct->itemState & ODS_FOCUS)
    {
        rc.DeflateRect(4, 4);
        dc->DrawFocusRect(&rc);
    }
}

BEGIN_MESSAGE_MAP(CDemoControls, CWnd)
ON_WM_CREATE()
ON_WM_HSCROLL()
ON_EN_CHANGE(kName, OnNameChange)
ON_BN_CLICKED(kStep, OnStep)
ON_BN_CLICKED(kSwatch, OnStep)
END_MESSAGE_MAP()

BOOL CDemoControls::Create(CWnd* pParent, UINT nID)
{
    LPCTSTR cls = AfxRegisterWndClass(0, nullptr, (HBRUSH)(COLOR_3DFACE + 1));
    return CWnd::Create(cls, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 260, 380), pParent, nID);
}

int CDemoControls::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    m_nameLabel.Create("&Name:", WS_CHILD | WS_VISIBLE, CRect(8, 10, 70, 30), this);
    m_name.CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, "type here", child | ES_AUTOHSCROLL, CRect(72, 8, 250, 30),
                    this, kName);
    m_echo.Create("", WS_CHILD | WS_VISIBLE | SS_SUNKEN | SS_ENDELLIPSIS, CRect(8, 36, 250, 56), this, kEcho);
    m_countLabel.Create("&Count:", WS_CHILD | WS_VISIBLE, CRect(8, 66, 70, 86), this);
    m_count.CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, "", child | ES_NUMBER, CRect(72, 64, 160, 86), this, kCount);
    // UDS_AUTOBUDDY attaches the spinner to the window created just before it, so this call must
    // stay directly after m_count. UDS_SETBUDDYINT then writes the position into that edit.
    m_spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS,
                  CRect(0, 0, 16, 20), this, kSpin);
    // The range comes first, since an up-down control starts with limits of 0 and 100 and would
    // not accept 998. Two steps up from there reach 1000, where the thousands separator appears.
    m_spin.SetRange(0, 5000);
    m_spin.SetPos(998);
    m_group.Create("Speed", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(8, 96, 250, 176), this, 0xFFFF);
    LPCTSTR radios[] = {"&Slow", "&Medium", "&Fast"};
    // Only the first button carries WS_GROUP, and the check box after the loop opens the next
    // group. Between these two marks, checking one radio button clears the others.
    for (int i = 0; i < 3; ++i)
        m_radios[i].Create(radios[i], child | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0),
                           CRect(20, 116 + i * 18, 140, 132 + i * 18), this, kRadio + i);
    m_radios[1].SetCheck(BST_CHECKED);
    m_check.Create("&Check box", child | BS_AUTOCHECKBOX | WS_GROUP, CRect(8, 184, 130, 202), this, kCheck);
    m_threeState.Create("&Three states", child | BS_AUTO3STATE, CRect(132, 184, 250, 202), this, kThreeState);
    m_slider.Create(child | TBS_AUTOTICKS, CRect(8, 210, 250, 240), this, kSlider);
    m_slider.SetRange(0, 100);
    m_slider.SetTicFreq(10);
    m_progress.Create(WS_CHILD | WS_VISIBLE, CRect(8, 246, 250, 262), this, kProgress);
    m_line.Create("", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, CRect(8, 272, 250, 274), this);
    m_swatch.Create("", child | BS_OWNERDRAW, CRect(8, 284, 124, 314), this, kSwatch);
    m_step.Create("S&tep", child | BS_DEFPUSHBUTTON, CRect(134, 284, 250, 314), this, kStep);
    // A stock font, so nobody has to delete it. It is sent once all the children exist, because
    // only windows present at that moment receive it.
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageToDescendants(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE, FALSE);
    // Called by hand so that the echo shows "Hello, type here" before the first edit.
    OnNameChange();
    return 0;
}

void CDemoControls::OnNameChange()
{
    CString name;
    m_name.GetWindowText(name);
    m_echo.SetWindowText("Hello, " + name);
}

void CDemoControls::OnStep()
{
    // From 0, fourteen steps reach 98; the next one passes 100 and the bar starts over. Setting
    // the slider from code sends no WM_HSCROLL, so OnHScroll is not triggered in return.
    m_progress.SetStep(7);
    m_progress.StepIt();
    m_slider.SetPos(m_progress.GetPos());
}

void CDemoControls::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // A trackbar reports through WM_HSCROLL too, so the sender arrives typed as a scroll bar; the
    // pointer is only compared, not used. The position is read from the slider because nPos is
    // meaningful only for the thumb codes.
    if (reinterpret_cast<CWnd*>(pScrollBar) == &m_slider)
        m_progress.SetPos(m_slider.GetPos());
    CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}
