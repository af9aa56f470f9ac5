// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CheckerCtrl, the block grid of the high-water-mark checker.
#include "Dialogs/Controls/CheckerCtrl.h"

#include "DBUtilities/Base/AUtilBase.h"

#include "ui/CClientDC.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstring>

namespace
{
// A cell 7 pixels wide and a 2-pixel gap fill this pitch; OnPaint and HitTest both divide the
// client area by it, so drawing and clicking must change together.
constexpr int kCellWidth = 9;   // horizontal pitch of the cells
constexpr int kCellHeight = 11; // vertical pitch; one scroll row
constexpr UINT kBlockCursor = 366;
constexpr COLORREF kEmptyBlock = RGB(252, 252, 252);

// Rounded a * b / c, as the device-unit conversions expect.
int MulDivRounded(int a, int b, int c)
{
    // Widened before multiplying so the product cannot overflow an int. Half of c is added away
    // from zero before the truncating division: 12 * 96 / 72 gives (1152 + 36) / 72 = 16.
    const long long n = static_cast<long long>(a) * b;
    return static_cast<int>(n >= 0 ? (n + c / 2) / c : (n - c / 2) / c);
}
} // namespace

BEGIN_MESSAGE_MAP(CheckerCtrl, CWnd)
ON_WM_PAINT()
ON_WM_VSCROLL()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CheckerCtrl::CheckerCtrl()
{
    // The system colour is read once here, so a later change of the window colour does not reach
    // this brush.
    m_brushBack.CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
}

CheckerCtrl::~CheckerCtrl() = default;

BOOL CheckerCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    // Registered once per process; the name stays valid until the process ends.
    static const CString s_strClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, nullptr, nullptr);
    const BOOL bResult = CreateEx(WS_EX_CLIENTEDGE, s_strClass, "", dwStyle, rect, pParent, nID);
    // Kept for OnRButtonDown, which sends the id as wParam so the parent can tell which control
    // was clicked.
    m_nID = nID;
    m_pParent = pParent;
    AUtilBase().SetCursor(IDC_ARROW);
    return bResult;
}

void CheckerCtrl::SetTotalBlocks(UINT nTotal, int nStartNumber)
{
    m_nTotalBlocks = nTotal;
    m_colours.SetSize(nTotal);
    for (UINT i = 0; i < nTotal; ++i)
        m_colours[i] = kEmptyBlock;

    // The layout is taken only here. Painting, hit testing and label placement use these stored
    // values, so a resized window keeps its old grid until this method runs again.
    GetClientRect(&m_rectClient);
    // Integer division drops partial cells: a client area of 100 by 100 gives 11 columns and 9
    // rows, so 99 visible blocks.
    m_nColumns = m_rectClient.Width() / kCellWidth;
    m_nRows = m_rectClient.Height() / kCellHeight;
    m_nVisibleBlocks = m_nRows * m_nColumns;
    // A client area narrower than one cell would divide by zero below; it shows nothing.
    if (m_nColumns > 0)
    {
        // A partly filled last row counts as a row: 250 blocks in 11 columns make 22 full rows and
        // one of 8 blocks, 23 in all. With 9 rows visible the scroll maximum is 14.
        const int nTotalRows = static_cast<int>(nTotal / m_nColumns) + (nTotal % m_nColumns != 0 ? 1 : 0);
        // Zero or negative when every row fits, in which case the scroll-down tests in OnVScroll
        // fail at row 0.
        m_nScrollMax = nTotalRows - m_nRows;
        if (m_nScrollMax > 0)
            SetScrollRange(SB_VERT, 0, m_nScrollMax, TRUE);
    }
    else
        m_nScrollMax = 0;
    m_nStartNumber = nStartNumber;
}

void CheckerCtrl::SetBlock(UINT nNumber, COLORREF colour)
{
    // Subtracting in 64 bits keeps a number below the start negative instead of wrapping to a huge
    // index: block 99 in a run from 100 gives -1 and is ignored.
    const long long nIndex = static_cast<long long>(nNumber) - m_nStartNumber;
    if (nIndex < 0 || nIndex >= m_nTotalBlocks)
        return;
    m_colours[static_cast<INT_PTR>(nIndex)] = colour;
}

COLORREF CheckerCtrl::GetBlock(UINT nNumber) const
{
    const long long nIndex = static_cast<long long>(nNumber) - m_nStartNumber;
    // CLR_INVALID marks a number outside the run, since no RGB value equals it.
    if (nIndex < 0 || nIndex >= m_nTotalBlocks)
        return CLR_INVALID;
    return m_colours[static_cast<INT_PTR>(nIndex)];
}

void CheckerCtrl::Refresh()
{
    Invalidate(TRUE);
}

void CheckerCtrl::OnPaint()
{
    CPaintDC dc(this);
    dc.FillRect(&m_rectClient, &m_brushBack);
    if (m_nColumns <= 0)
        return;
    // One row beyond the whole rows is drawn, to fill the partial row at the bottom edge; the
    // total caps it at the end of the run.
    const UINT nEnd = std::min<UINT>(m_nTotalBlocks, m_nFirstVisible + m_nVisibleBlocks + m_nColumns);
    int nRow = 0;
    int nColumn = 0;
    for (UINT i = m_nFirstVisible; i < nEnd; ++i)
    {
        const CRect cell(kCellWidth * nColumn + 1, kCellHeight * nRow + 1, kCellWidth * nColumn + 8,
                         kCellHeight * nRow + 10);
        // Draws the cell's outline; the block colour then covers all but this one-pixel border.
        dc.Rectangle(&cell);
        CBrush brush;
        brush.CreateSolidBrush(m_colours[i]);
        CRect inner(cell);
        inner.DeflateRect(1, 1);
        dc.FillRect(&inner, &brush);
        // Wraps after the last column: with 11 columns the eleventh block drawn has offset 10, and
        // 10 + 1 is divisible by 11.
        if ((i - m_nFirstVisible + 1) % m_nColumns == 0)
        {
            ++nRow;
            nColumn = 0;
        }
        else
            ++nColumn;
    }
}

void CheckerCtrl::ScrollRows(int nRows)
{
    // The first index and the top row move by the same step, because OnPaint starts from the index
    // while HitTest works from the row.
    m_nFirstVisible += nRows * m_nColumns;
    m_nScrollPos += nRows;
    SetScrollPos(SB_VERT, m_nScrollPos, TRUE);
    // Moving down the run shifts the picture up, hence the minus sign: two rows scroll it by -22
    // pixels. The uncovered strip is invalidated and painted by OnPaint.
    ScrollWindow(0, -nRows * kCellHeight);
}

void CheckerCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    switch (nSBCode)
    {
    case SB_LINEUP:
        if (m_nScrollPos > 0)
            ScrollRows(-1);
        break;
    case SB_LINEDOWN:
        if (m_nScrollPos < m_nScrollMax)
            ScrollRows(1);
        break;
    case SB_PAGEUP:
        // A page is two rows, cut to what is left: from row 1 it moves up by 1, not 2.
        if (m_nScrollPos > 0)
            ScrollRows(-(m_nScrollPos - 2 > 0 ? 2 : m_nScrollPos));
        break;
    case SB_PAGEDOWN:
        if (m_nScrollPos < m_nScrollMax)
            ScrollRows(m_nScrollPos + 2 < m_nScrollMax ? 2 : m_nScrollMax - m_nScrollPos);
        break;
    default:
        break;
    }
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

int CheckerCtrl::HitTest(CPoint point) const
{
    if (point.x < 0 || point.y < 0 || point.x % kCellWidth == 0 || point.y % kCellHeight == 0)
        return -1;
    const int nRow = point.y / kCellHeight;
    const int nColumn = point.x / kCellWidth;
    // Without this test a click right of the last whole column would be taken for a block of the
    // next row.
    if (nColumn >= m_nColumns)
        return -1;
    // With 11 columns and top row 3, point (20, 30) is window row 2, column 2, so the index is 2 +
    // 11 * (2 + 3) = 57.
    const long long nIndex = nColumn + static_cast<long long>(m_nColumns) * (nRow + m_nScrollPos);
    return nIndex < m_nTotalBlocks ? static_cast<int>(nIndex) : -1;
}

CRect CheckerCtrl::GetTipRect(CPoint point, int nTextLength) const
{
    const int nWidth = std::max(12 * nTextLength, 12 * 5);
    CRect rect(point.x, point.y, point.x + nWidth, point.y + 25);
    // A label that would cross the right edge is flipped to the left of the point. This leaves
    // right smaller than left until NormalizeRect swaps them.
    if (rect.right > m_rectClient.right)
        rect.right = point.x - nWidth;
    if (rect.bottom > m_rectClient.bottom)
        rect.bottom = point.y - 25;
    rect.NormalizeRect();
    return rect;
}

void CheckerCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    const int nIndex = HitTest(point);
    if (nIndex < 0)
    {
        m_bShowingTip = FALSE;
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    // With the mouse captured, the button release arrives here even when the pointer has left the
    // window, so the label is removed.
    SetCapture();
    CString strText;
    strText.Format("%d", nIndex + m_nStartNumber);
    m_rectTip = GetTipRect(point, strText.GetLength());

    // Drawn straight onto the window; releasing the button repaints the cells under it.
    CClientDC dc(this);
    dc.Rectangle(&m_rectTip);
    CRect inner(m_rectTip);
    inner.DeflateRect(1, 1);
    dc.FillSolidRect(&inner, ::GetSysColor(COLOR_INFOBK));
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    // A negative height asks for character height rather than cell height; 12 points at 96 dots
    // per inch become -16.
    lf.lfHeight = -MulDivRounded(12, dc.GetDeviceCaps(LOGPIXELSY), 72);
    lf.lfWeight = FW_BOLD;
    std::strncpy(lf.lfFaceName, "Verdana", LF_FACESIZE - 1);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOldFont = dc.SelectObject(&font);
    dc.SetTextColor(::GetSysColor(COLOR_INFOTEXT));
    dc.SetBkColor(::GetSysColor(COLOR_INFOBK));
    dc.DrawText(strText, &inner, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The local font must leave the DC before it is destroyed at the end of the method.
    dc.SelectObject(pOldFont);

    m_bShowingTip = TRUE;
    CWnd::OnLButtonDown(nFlags, point);
}

void CheckerCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bShowingTip)
    {
        // No background erase is needed, as OnPaint fills the client area itself.
        InvalidateRect(&m_rectTip, FALSE);
        ::ReleaseCapture();
        m_bShowingTip = FALSE;
    }
    CWnd::OnLButtonUp(nFlags, point);
}

void CheckerCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    const int nIndex = HitTest(point);
    // Posted rather than sent, so the parent handles it after this click handler has returned.
    if (nIndex >= 0 && m_pParent != nullptr)
        m_pParent->PostMessage(WM_CHECKER_BLOCK, m_nID, static_cast<LPARAM>(nIndex + m_nStartNumber));
    CWnd::OnRButtonDown(nFlags, point);
}

void CheckerCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // The window class has no cursor of its own, so the cursor is set on each move.
    AUtilBase().SetResourceCursor(kBlockCursor);
    CWnd::OnMouseMove(nFlags, point);
}
