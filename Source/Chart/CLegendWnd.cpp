// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the chart control's legend, its entries and their arrangement.
#include "Chart/CLegendWnd.h"

#include "Chart/CChartMemDC.h"

#include "ui/WinControls.h"

#include <algorithm>

namespace
{
// The entries per line: from the first i = 1, 2 ... n with n / i + n mod i entries whose extent
// (nItem each, nGap between) stays below nLimit; 0 when none does.
int entriesPerLine(int n, int nItem, int nGap, int nLimit)
{
    // Five entries of 60 with gaps of 30 and a limit of 300: i = 1 tries 5 and needs 420, i = 2
    // tries 2 + 1 = 3 and needs 240, so 3 is returned. The last try is always a single entry,
    // hence 0 means that not even one fits.
    for (int i = 1; i <= n; ++i)
    {
        const int f = n / i + n % i;
        if (nItem * f + nGap * (f - 1) < nLimit)
            return f;
    }
    return 0;
}
} // namespace

BEGIN_MESSAGE_MAP(CLegendWnd, CChartWndBase)
ON_WM_PAINT()
END_MESSAGE_MAP()

CLegendWnd::CLegendWnd() = default;

CLegendWnd::~CLegendWnd() = default;

std::unique_ptr<CLegendText> CLegendWnd::CreateEntry(LPCTSTR lpszText, COLORREF color)
{
    auto pEntry = std::make_unique<CLegendText>();
    // The entry is created without a size and becomes visible in the layout when Draw places it.
    pEntry->Create(lpszText, WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(0, 0, 0, 0), this, 0xFFFF);
    // New entries take the legend's current font and colours, so those added after a change match
    // the older ones.
    pEntry->SetFont(m_nEntryFontSize, m_strEntryFontFace, 0);
    pEntry->SetBkColor(m_crBk);
    pEntry->SetMarkerOutline(m_crText);
    pEntry->SetTextColor(m_crText);
    pEntry->SetMarkerColor(color);
    return pEntry;
}

void CLegendWnd::AddText(LPCTSTR lpszText, COLORREF color)
{
    m_series.push_back(CreateEntry(lpszText, color));
}

void CLegendWnd::AddPointText(LPCTSTR lpszText, COLORREF color)
{
    m_points.push_back(CreateEntry(lpszText, color));
}

void CLegendWnd::RemovePointText(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetPointEntryCount())
        return;
    // The window is destroyed while its object still exists; erasing the pointer then deletes the
    // object.
    m_points[static_cast<size_t>(nIndex)]->DestroyWindow();
    m_points.erase(m_points.begin() + nIndex);
}

void CLegendWnd::RemoveAll()
{
    // Both lists are emptied, including the one that is not on show.
    for (auto* pList : {&m_points, &m_series})
    {
        for (const auto& pEntry : *pList)
            pEntry->DestroyWindow();
        pList->clear();
    }
}

CLegendText* CLegendWnd::GetPointEntry(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPointEntryCount() ? m_points[static_cast<size_t>(nIndex)].get()
                                                        : nullptr;
}

CLegendText* CLegendWnd::GetSeriesEntry(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetSeriesEntryCount() ? m_series[static_cast<size_t>(nIndex)].get()
                                                         : nullptr;
}

void CLegendWnd::SetSizeLimits(int nWidthPercent, int nHeightPercent)
{
    // The stored limits lie between 0 and 100 per cent; 150 becomes 100.
    m_nWidthLimit = std::min<int>(static_cast<BYTE>(nWidthPercent), 100);
    m_nHeightLimit = std::min<int>(static_cast<BYTE>(nHeightPercent), 100);
}

int CLegendWnd::SetFont(BYTE nSize, LPCTSTR lpszFace, BYTE nFlags)
{
    // Size and face are kept for entries created later. Existing ones are changed below, where
    // each raises a size under 10 to 10, while the legend window itself takes the size as given.
    m_nEntryFontSize = nSize;
    m_strEntryFontFace = lpszFace ? lpszFace : "";
    for (auto* pList : {&m_points, &m_series})
        for (const auto& pEntry : *pList)
            pEntry->SetFont(nSize, lpszFace, nFlags);
    return CChartWndBase::SetFont(nSize, lpszFace, nFlags);
}

COLORREF CLegendWnd::SetBkColor(COLORREF color)
{
    for (auto* pList : {&m_points, &m_series})
        for (const auto& pEntry : *pList)
            pEntry->SetBkColor(color);
    return CChartWndBase::SetBkColor(color);
}

CLegendWnd::Metrics CLegendWnd::Measure() const
{
    Metrics metrics;
    const auto& entries = Shown();
    metrics.n = static_cast<int>(entries.size());
    for (const auto& pEntry : entries)
    {
        // Text rectangles are refreshed here, so a change of font or text counts in the next
        // layout. The widest entry sets the column width for all.
        pEntry->Measure();
        metrics.w = std::max(metrics.w, pEntry->GetTextRect().Width());
    }
    if (!entries.empty())
        metrics.h = entries.front()->GetTextRect().Height();
    return metrics;
}

CLegendWnd::Arrangement CLegendWnd::Arrange(const Metrics& m, int W, int H) const
{
    Arrangement a;
    if (m.n == 0 || W <= 0 || H <= 0)
        return a;
    // Gaps are half an entry's width and half its height, in both arrangements.
    const int gx = m.w / 2;
    const int gy = m.h / 2;
    // Columns are filled along the height, rows along the width. Only that direction is tested
    // here; the other one is weighed against the percentage limits in CalcSize.
    a.f = InColumns() ? entriesPerLine(m.n, m.h, gy, H) : entriesPerLine(m.n, m.w, gx, W);
    if (a.f == 0)
        return a;
    // Rounds up so that a partly filled line counts: 5 entries at 3 per line make 2 lines. With
    // entries of 60 by 16 in rows, the block is 240 wide and 40 high.
    a.nLines = (m.n + a.f - 1) / a.f;
    if (InColumns())
    {
        a.nWidth = m.w * a.nLines + gx * (a.nLines - 1);
        a.nHeight = m.h * a.f + gy * (a.f - 1);
    }
    else
    {
        a.nWidth = m.w * a.f + gx * (a.f - 1);
        a.nHeight = m.h * a.nLines + gy * (a.nLines - 1);
    }
    return a;
}

CSize CLegendWnd::CalcSize() const
{
    // The size depends on what m_rcLayout holds at the time, and Draw sets that to the client
    // rectangle.
    const int W = m_rcLayout.Width();
    const int H = m_rcLayout.Height();
    const Arrangement a = Arrange(Measure(), W, H);
    if (a.f == 0)
        return CSize(0, 0);
    // Checks the direction in which lines pile up. A layout height of 400 with a limit of 20
    // allows 80 pixels, so a block of rows 90 high yields an empty size, the same answer as when
    // no entry fits.
    if (InColumns() ? W * m_nWidthLimit / 100 < a.nWidth : H * m_nHeightLimit / 100 < a.nHeight)
        return CSize(0, 0);
    return CSize(a.nWidth, a.nHeight);
}

void CLegendWnd::CalcSize(RECT* pRect) const
{
    const CSize size = CalcSize();
    pRect->left = pRect->top = 0;
    pRect->right = size.cx;
    pRect->bottom = size.cy;
}

void CLegendWnd::Draw(CDC* pDC)
{
    // Set only for the duration of the drawing, so both ways out clear it.
    m_pCurrentDC = pDC;
    GetClientRect(&m_rcLayout);
    pDC->FillSolidRect(&m_rcLayout, m_crBk);
    // Entries of the list not on show are hidden, since their windows would otherwise stay over
    // the new layout.
    const auto& hidden = m_bShowPoints ? m_series : m_points;
    for (const auto& pEntry : hidden)
        if (pEntry->GetSafeHwnd() && pEntry->IsWindowVisible())
            pEntry->ShowWindow(SW_HIDE);
    const int W = m_rcLayout.Width();
    const int H = m_rcLayout.Height();
    // Measuring comes before the loop below, which reads each entry's text rectangle for its
    // position.
    const Metrics m = Measure();
    const Arrangement a = Arrange(m, W, H);
    const auto& shown = Shown();
    if (a.f == 0)
    {
        for (const auto& pEntry : shown)
            if (pEntry->GetSafeHwnd() && pEntry->IsWindowVisible())
                pEntry->ShowWindow(SW_HIDE);
        m_pCurrentDC = nullptr;
        return;
    }
    // The block as a whole is centred in the window; a last line with fewer entries starts at the
    // same edge as the others.
    const int x0 = (W - a.nWidth) / 2;
    const int y0 = (H - a.nHeight) / 2;
    const int gx = m.w / 2;
    const int gy = m.h / 2;
    int x = x0;
    int y = y0;
    int k = 0;
    for (const auto& pEntry : shown)
    {
        const CRect& rcText = pEntry->GetTextRect();
        // A copy is needed because rcText refers to the entry's own rectangle, which its Draw
        // rewrites while the bitmap and the copy below rely on the size.
        const CRect rcEntry(x, y, x + rcText.Width(), y + rcText.Height());
        ChartPlaceChild(*pEntry, rcEntry, TRUE);
        CBitmap bitmap;
        CChartMemDC memDC(pDC, &rcEntry, &bitmap);
        // The entry draws itself from (0, 0) in its own bitmap, and the copy below moves it to its
        // place.
        pEntry->Draw(&memDC);
        pDC->BitBlt(x, y, rcEntry.Width(), rcEntry.Height(), &memDC, 0, 0, SRCCOPY);
        // With 3 per row, entries of 60 by 16 advance by 90 pixels; after the third, x returns to
        // x0 and y grows by 24. Columns do the same with the axes exchanged.
        if (++k < a.f)
        {
            if (InColumns())
                y += m.h + gy;
            else
                x += m.w + gx;
            continue;
        }
        k = 0;
        if (InColumns())
        {
            y = y0;
            x += m.w + gx;
        }
        else
        {
            x = x0;
            y += m.h + gy;
        }
    }
    m_pCurrentDC = nullptr;
}

void CLegendWnd::OnPaint()
{
    PaintThroughMemoryDC();
}
