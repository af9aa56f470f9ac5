// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CColorBtnDlg, the colour button's pop-up (see the header).
#include "Dialogs/Controls/CColorBtnDlg.h"

#include "Dialogs/Controls/CColorBtn.h"

#include "ui/CColorDialog.h"
#include "ui/CDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <cstring>

namespace
{
// The twenty static colours of the system palette, and their first ranking.
const COLORREF kInitialColors[20] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
                                     0xC0C0C0, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF,
                                     0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
// A permutation of 1-20 that ranks the outer entries newest and the middle ones oldest. Entry 10
// holds rank 20, so it is the first to give way to a custom colour.
const BYTE kInitialUsed[20] = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2};
// The swatch IDs must stay contiguous and in palette order, as ID minus kFirstColor is the index
// into both tables: 5101 is entry 0, 5120 is entry 19.
constexpr UINT kFirstColor = 5101;
constexpr UINT kLastColor = 5120;
constexpr UINT kOther = 5121;
} // namespace

COLORREF CColorBtnDlg::s_crColors[20] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
                                         0xC0C0C0, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF,
                                         0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
BYTE CColorBtnDlg::s_byUsed[20] = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2};

BEGIN_MESSAGE_MAP(CColorBtnDlg, CDialog)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_DRAWITEM()
ON_COMMAND_RANGE(kFirstColor, kLastColor, OnColor)
ON_BN_CLICKED(kOther, OnOther)
END_MESSAGE_MAP()

CColorBtnDlg::CColorBtnDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CColorBtnDlg::~CColorBtnDlg() = default;

void CColorBtnDlg::ResetColors()
{
    std::memcpy(s_crColors, kInitialColors, sizeof(s_crColors));
    std::memcpy(s_byUsed, kInitialUsed, sizeof(s_byUsed));
}

// Keeps the ranks a permutation of 1-20, which EntryForColor needs to find its one entry ranked
// 20. If entry k has rank 5, ranks 1-4 become 2-5, k becomes 1 and 6-20 stay. An index out of
// range changes nothing.
void CColorBtnDlg::MarkUsed(int k)
{
    if (k < 0 || k >= 20)
        return;
    const BYTE rank = s_byUsed[k];
    for (BYTE& used : s_byUsed)
        if (used < rank)
            ++used;
    s_byUsed[k] = 1;
}

// Searching for the colour first keeps a custom colour from entering the palette twice. The caller
// must follow with MarkUsed, or the next new colour would overwrite the same entry.
int CColorBtnDlg::EntryForColor(COLORREF c)
{
    for (int i = 0; i < 20; ++i)
        if (s_crColors[i] == c)
            return i;
    for (int i = 0; i < 20; ++i)
        if (s_byUsed[i] == 20)
        {
            s_crColors[i] = c;
            return i;
        }
    return 0; // the ranks are a permutation of 1-20: not reached
}

void CColorBtnDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CColorBtnDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    CRect rcButton;
    if (m_pParent && m_pParent->GetSafeHwnd())
        m_pParent->GetWindowRect(&rcButton);
    CRect rcDlg;
    GetWindowRect(&rcDlg);
    const int width = rcDlg.Width();
    const int height = rcDlg.Height();
    // Under the button; above it when the screen ends first; shifted left to fit.
    CRect rc(rcButton.left, rcButton.bottom, rcButton.left + width, rcButton.bottom + height);
    // Puts the bottom edge on the button's top edge. With a screen height of 1080, a button from
    // 1040 to 1060 and a pop-up 100 high, bottom is 1160, the offset is -120 and the pop-up spans
    // 940 to 1040.
    if (rc.bottom > ::GetSystemMetrics(SM_CYSCREEN))
        rc.OffsetRect(0, rcButton.top - rc.bottom);
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN);
    if (rc.right > cxScreen)
        rc.OffsetRect(cxScreen - rc.right, 0);
    MoveWindow(rc.left, rc.top, width, height);
    // With the capture, a click elsewhere in this program also reaches OnLButtonDown, which closes
    // the pop-up.
    SetCapture();
    return TRUE;
}

void CColorBtnDlg::EndDialog(int nResult)
{
    ::ReleaseCapture();
    CDialog::EndDialog(nResult);
}

// The capture sends mouse messages to the dialog instead of its buttons, so the press is handed to
// the child under the point. ChildWindowFromPoint answers the dialog itself where no child lies,
// hence the test against this.
void CColorBtnDlg::forwardDown(CPoint point, bool bSkipSelf)
{
    CWnd* pChild = ChildWindowFromPoint(point);
    if (pChild && pChild != this)
        pChild->SendMessage(WM_LBUTTONDOWN, 0, 0);
    (void)bSkipSelf;
}

void CColorBtnDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CPoint screen = point;
    // Under capture the client point can be negative or beyond the client area; screen coordinates
    // let it be tested against the whole window, borders included.
    ClientToScreen(&screen);
    if (!rcWindow.PtInRect(screen))
    {
        EndDialog(IDCANCEL);
        return;
    }
    forwardDown(point, true);
    CDialog::OnLButtonDown(nFlags, point);
}

void CColorBtnDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    forwardDown(point, false);
    CDialog::OnLButtonUp(nFlags, point);
}

void CColorBtnDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct && lpDrawItemStruct->hDC && nIDCtl >= static_cast<int>(kFirstColor) &&
        nIDCtl <= static_cast<int>(kLastColor))
    {
        CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
        CRect rc(lpDrawItemStruct->rcItem);
        // The null pen makes Rectangle stop one pixel short at the right and bottom, so the
        // rectangle is grown to fill the whole item.
        rc.right += 1;
        rc.bottom += 1;
        CBrush brush(s_crColors[nIDCtl - kFirstColor]);
        CPen* pOldPen = static_cast<CPen*>(pDC->SelectStockObject(NULL_PEN));
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        pDC->Rectangle(&rc);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
    }
    CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CColorBtnDlg::OnColor(UINT nID)
{
    // Must be set before the dialog ends: CColorBtn::OnClicked reads it once DoModal returns IDOK.
    m_iColor = static_cast<int>(nID - kFirstColor);
    MarkUsed(m_iColor);
    EndDialog(IDOK);
}

void CColorBtnDlg::OnOther()
{
    ::ReleaseCapture();
    CColorDialog dlg(0, CC_FULLOPEN, nullptr);
    if (dlg.DoModal() != IDOK)
    {
        // Cancelling the colour dialog leaves the pop-up open, so it needs back the capture
        // released above.
        SetCapture();
        return;
    }
    // A new colour lands in the entry ranked 20; MarkUsed then makes that entry 1 and the former
    // 19 becomes 20, the next to be replaced.
    m_iColor = EntryForColor(dlg.GetColor());
    MarkUsed(m_iColor);
    EndDialog(IDOK);
}
