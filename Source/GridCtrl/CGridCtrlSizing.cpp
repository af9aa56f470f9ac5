// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl's sizes: row heights and column widths with their limits, the text and
// cell extents measured with the platform's font metrics, and sizing rows and columns to their
// content (see CGridCtrl.h).
#include "GridCtrl/CGridCtrl.h"

#include "ui/CDC.h"
#include "ui/CImageList.h"

#include <algorithm>
#include <cstring>

namespace
{
// What every column width given to SetColumnWidth gets on top.
constexpr int kColumnWidthAddition = 20;
// AutoSize takes column widths from this many rows from the top (the header, the first blocks
// of a result).
constexpr int kWidthMeasuredRows = 1000;
} // namespace

int CGridCtrl::GetRowHeight(int nRow) const
{
    if (nRow < 0 || nRow >= m_nRows)
        return -1;
    return static_cast<int>(m_arRowHeights[nRow]);
}

BOOL CGridCtrl::SetRowHeight(int nRow, int height)
{
    if (nRow < 0 || nRow >= m_nRows || height < 0)
        return FALSE;
    m_arRowHeights[nRow] = static_cast<UINT>(height);
    RowHeightsChanged(nRow);
    return TRUE;
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    if (nCol < 0 || nCol >= m_nCols)
        return -1;
    return static_cast<int>(m_arColWidths[nCol]);
}

BOOL CGridCtrl::SetColumnWidth(int nCol, int width)
{
    width += kColumnWidthAddition;
    if (nCol < 0 || nCol >= m_nCols || width < 0)
        return FALSE;
    m_arColWidths[nCol] = static_cast<UINT>(width);
    return TRUE;
}

int CGridCtrl::GetFixedRowHeight() const
{
    int nHeight = 0;
    for (int i = 0; i < m_nFixedRows; ++i)
        nHeight += GetRowHeight(i);
    return nHeight;
}

int CGridCtrl::GetFixedColumnWidth() const
{
    int nWidth = 0;
    for (int i = 0; i < m_nFixedCols; ++i)
        nWidth += GetColumnWidth(i);
    return nWidth;
}

long CGridCtrl::GetVirtualWidth() const
{
    long lWidth = 0;
    for (UINT w : m_arColWidths)
        lWidth += static_cast<long>(w);
    return lWidth;
}

long CGridCtrl::GetVirtualHeight() const
{
    return static_cast<long>(RowTop(m_nRows));
}

// ---- Row tops ----

long long CGridCtrl::RowTop(int nRow) const
{
    nRow = std::clamp(nRow, 0, m_nRows);
    if (m_rowTops.empty())
        m_rowTops.push_back(0);
    while (static_cast<int>(m_rowTops.size()) <= nRow)
    {
        const size_t n = m_rowTops.size();
        m_rowTops.push_back(m_rowTops.back() + m_arRowHeights[n - 1]);
    }
    return m_rowTops[static_cast<size_t>(nRow)];
}

int CGridCtrl::RowAtOffset(int nFirst, long long y) const
{
    if (nFirst >= m_nRows - 1)
        return nFirst;
    const long long target = RowTop(nFirst) + y;
    RowTop(m_nRows - 1);
    const auto begin = m_rowTops.begin() + nFirst;
    const auto end = m_rowTops.begin() + m_nRows; // rows nFirst .. m_nRows - 1
    const auto it = std::lower_bound(begin, end, target);
    return it == end ? m_nRows - 1 : static_cast<int>(it - m_rowTops.begin());
}

void CGridCtrl::RowHeightsChanged(int nFromRow)
{
    // The top of row r depends on the rows above it only.
    const size_t nKeep = static_cast<size_t>(std::max(0, nFromRow)) + 1;
    if (m_rowTops.size() > nKeep)
        m_rowTops.resize(nKeep);
}

// ---- Extents ----

BOOL CGridCtrl::OpenMeasuringDC(CDC& dc) const
{
    // A memory DC measures with the same font metrics as the window's own DC, and exists
    // before the window does.
    return dc.CreateCompatibleDC(nullptr);
}

CFont* CGridCtrl::MeasuringFont(const LOGFONT& lf)
{
    for (auto& [desc, pFont] : m_measuringFonts)
        if (std::memcmp(&desc, &lf, sizeof(LOGFONT)) == 0)
            return pFont.get();
    auto pFont = std::make_unique<CFont>();
    if (!pFont->CreateFontIndirect(&lf))
        return nullptr;
    m_measuringFonts.emplace_back(lf, std::move(pFont));
    return m_measuringFonts.back().second.get();
}

CSize CGridCtrl::GetTextExtent(LPCTSTR str, BOOL bSemiBold)
{
    CDC dc;
    if (!OpenMeasuringDC(dc))
        return CSize(0, 0);
    LOGFONT lf = m_Logfont;
    if (bSemiBold)
        lf.lfWeight = FW_SEMIBOLD;
    CFont* pOldFont = nullptr;
    if (CFont* pFont = MeasuringFont(lf))
        pOldFont = dc.SelectObject(pFont);
    const CString text(str);
    CSize size = dc.GetTextExtent(text);
    if (pOldFont)
        dc.SelectObject(pOldFont);
    size.cx += 2 * m_nMargin;
    size.cy += 2 * m_nMargin;
    return size;
}

CSize CGridCtrl::GetCellExtent(int nRow, int nCol, CDC* pDC)
{
    LOGFONT lf = *GetItemFont(nRow, nCol);
    if (nRow < m_nFixedRows || nCol < m_nFixedCols)
        lf.lfWeight = FW_SEMIBOLD;
    CFont* pOldFont = nullptr;
    if (CFont* pFont = MeasuringFont(lf))
        pOldFont = pDC->SelectObject(pFont);
    CSize size = pDC->GetTextExtent(GetItemText(nRow, nCol));
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    size.cx += 4 * m_nMargin;
    size.cy += 2 * m_nMargin;

    const int nImage = GetItemImage(nRow, nCol);
    IMAGEINFO info{};
    if (m_pImageList != nullptr && nImage >= 0 && m_pImageList->GetImageInfo(nImage, &info))
    {
        size.cx += info.rcImage.right - info.rcImage.left;
        size.cy = std::max<LONG>(size.cy, info.rcImage.bottom - info.rcImage.top);
    }
    return size;
}

// ---- Sizing to content ----

int CGridCtrl::LargestExtentWidth(int nCol, int nFirstRow, CDC* pDC)
{
    int nWidth = 0;
    for (int row = nFirstRow; row < m_nRows; ++row)
        nWidth = std::max<int>(nWidth, GetCellExtent(row, nCol, pDC).cx);
    return nWidth;
}

BOOL CGridCtrl::AutoSizeColumn(int nCol)
{
    if (nCol < 0 || nCol >= m_nCols)
        return FALSE;
    CDC dc;
    if (!OpenMeasuringDC(dc))
        return FALSE;
    m_arColWidths[nCol] = static_cast<UINT>(LargestExtentWidth(nCol, 0, &dc) + kColumnWidthAddition);
    ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::AutoSizeColumnByAll(int nCol)
{
    return AutoSizeColumn(nCol);
}

BOOL CGridCtrl::AutoSizeColumnByHeader(int nCol)
{
    if (nCol < 0 || nCol >= m_nCols)
        return FALSE;
    CDC dc;
    if (!OpenMeasuringDC(dc))
        return FALSE;
    m_arColWidths[nCol] = static_cast<UINT>(m_nRows > 0 ? GetCellExtent(0, nCol, &dc).cx : 0);
    ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::AutoSizeColumnByData(int nCol)
{
    if (nCol < 0 || nCol >= m_nCols)
        return FALSE;
    CDC dc;
    if (!OpenMeasuringDC(dc))
        return FALSE;
    m_arColWidths[nCol] = static_cast<UINT>(LargestExtentWidth(nCol, 1, &dc) + kColumnWidthAddition);
    ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::SetColumnWidth100(int nCol)
{
    if (nCol < 0 || nCol >= m_nCols)
        return FALSE;
    m_arColWidths[nCol] = 100;
    ResetScrollBars();
    return TRUE;
}

void CGridCtrl::AutoSizeColumnsByAll()
{
    for (int col = 0; col < m_nCols; ++col)
        AutoSizeColumnByAll(col);
}

void CGridCtrl::AutoSizeColumnsByHeader()
{
    for (int col = 0; col < m_nCols; ++col)
        AutoSizeColumnByHeader(col);
}

void CGridCtrl::AutoSizeColumnsByData()
{
    for (int col = 0; col < m_nCols; ++col)
        AutoSizeColumnByData(col);
}

void CGridCtrl::SetAllColumnWidths100()
{
    for (int col = 0; col < m_nCols; ++col)
        SetColumnWidth100(col);
}

BOOL CGridCtrl::AutoSizeRow(int nRow)
{
    if (nRow < 0 || nRow >= m_nRows)
        return FALSE;
    CDC dc;
    if (!OpenMeasuringDC(dc))
        return FALSE;
    int nHeight = 0;
    for (int col = 0; col < m_nCols; ++col)
        nHeight = std::max<int>(nHeight, GetCellExtent(nRow, col, &dc).cy);
    m_arRowHeights[nRow] = static_cast<UINT>(nHeight);
    RowHeightsChanged(nRow);
    ResetScrollBars();
    return TRUE;
}

void CGridCtrl::AutoSize()
{
    std::fill(m_arColWidths.begin(), m_arColWidths.end(), 0U);
    std::fill(m_arRowHeights.begin(), m_arRowHeights.end(), 0U);
    RowHeightsChanged(0);
    AutoSizeNewRows(0);
}

int CGridCtrl::PlainCellHeight(BOOL bSemiBold, CDC* pDC)
{
    // A text's height is its font's height whatever the text, so one measurement serves every
    // cell in that font.
    LOGFONT lf = m_Logfont;
    if (bSemiBold)
        lf.lfWeight = FW_SEMIBOLD;
    CFont* pOldFont = nullptr;
    if (CFont* pFont = MeasuringFont(lf))
        pOldFont = pDC->SelectObject(pFont);
    const int nHeight = pDC->GetTextExtent(CString()).cy + 2 * m_nMargin;
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    return nHeight;
}

void CGridCtrl::AutoSizeNewRows(int nFirstRow)
{
    if (nFirstRow < 0)
        nFirstRow = 0;
    CDC dc;
    if (!OpenMeasuringDC(dc))
        return;
    // Widths follow the top rows only (the header and the rows a result shows first): measuring
    // the text of every cell of a million-row result would take many seconds. Heights stay exact:
    // a cell in the grid font without an image needs no text measurement for its height.
    const int nMeasuredRows = std::min(m_nRows, kWidthMeasuredRows);
    const int nPlainHeight = PlainCellHeight(FALSE, &dc);
    const int nFixedHeight = PlainCellHeight(TRUE, &dc);
    // Without an image list and with no cell holding a font of its own (a pooled font only the
    // pool still holds is unused), every row below the measured ones has the same height.
    const bool bPlainCells =
        m_pImageList == nullptr &&
        std::all_of(m_fonts.begin(), m_fonts.end(), [](const auto& pFont) { return pFont.use_count() == 1; });
    const int nFixedCols = std::min(m_nFixedCols, m_nCols);
    const UINT nPlainRowHeight = static_cast<UINT>(
        std::max({0, nFixedCols > 0 ? nFixedHeight : 0, m_nCols > nFixedCols ? nPlainHeight : 0}));
    for (int row = nFirstRow; row < m_nRows; ++row)
    {
        if (bPlainCells && row >= nMeasuredRows && row >= m_nFixedRows)
        {
            m_arRowHeights[row] = nPlainRowHeight;
            continue;
        }
        UINT nHeight = 0;
        for (int col = 0; col < m_nCols; ++col)
        {
            const AGridCell* pCell = row >= nMeasuredRows ? GetCell(row, col) : nullptr;
            LONG cy;
            if (pCell != nullptr && !pCell->GetOwnFont() &&
                (m_pImageList == nullptr || pCell->GetImage() < 0))
                cy = row < m_nFixedRows || col < m_nFixedCols ? nFixedHeight : nPlainHeight;
            else
            {
                const CSize size = GetCellExtent(row, col, &dc);
                cy = size.cy;
                if (row < nMeasuredRows)
                    m_arColWidths[col] =
                        std::max<UINT>(m_arColWidths[col], static_cast<UINT>(std::max<LONG>(0, size.cx)));
            }
            nHeight = std::max<UINT>(nHeight, static_cast<UINT>(std::max<LONG>(0, cy)));
        }
        m_arRowHeights[row] = nHeight;
    }
    RowHeightsChanged(nFirstRow);
    ResetScrollBars();
    InvalidateIfShown();
}
