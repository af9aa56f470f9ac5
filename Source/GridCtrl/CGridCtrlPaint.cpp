// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl's painting and cell geometry: WM_PAINT through a memory DC, the
// background of fixed strips, cells and the white area beyond them, fixed (header) cells raised
// or sunken, scrolling cells with their colours, the browser's row stripes, the focus frame,
// selection, check marks, images and the sort mark, grid lines, single-cell repaints; cell
// origins and rectangles, hit tests and the visible range (see CGridCtrl.h). Only the fixed cells
// and the visible range are touched, whatever the row count: row tops come from running sums.
#include "GridCtrl/CGridCtrl.h"

#include "Services/ATarvikAppServices.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "ui/CBrush.h"
#include "ui/CMemDC.h"
#include "ui/CPaintDC.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kFocusHeaderWeight = 600;
// Serves both to centre the check image and to move the left edge past it. The image list draws at
// its own image size, so this value has to match the images in m_CheckImages.
constexpr int kCheckSize = 15;
// DrawFixedCell keeps this width plus m_nMargin free before the header text, even when
// m_SortImages has no handle.
constexpr int kSortArrowWidth = 8;
constexpr int kSortArrowHeight = 7;

// The size of image nImage of a list, which every image of a list has; (0, 0) when the list has
// no such image. (GetImageInfo would say the same at the price of copies of the list's bitmaps,
// for every cell painted.)
CSize ImageSize(CImageList* pList, int nImage)
{
    int cx = 0, cy = 0;
    // The pointer and handle are tested first because the later calls go through pList. Callers
    // draw only when cx > 0, so the (0, 0) result also keeps them from using a null m_pImageList.
    if (pList == nullptr || pList->GetSafeHandle() == nullptr || nImage < 0 ||
        nImage >= pList->GetImageCount() || !pList->GetIconSize(&cx, &cy))
        return CSize(0, 0);
    return CSize(cx, cy);
}
} // namespace

// ---- Painting ----

BOOL CGridCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    return FALSE; // OnDraw paints every pixel
}

// Everything is drawn into memDC, whose clip box then bounds the work in OnDraw. memDC is declared
// after dc, so it is destroyed first, while the paint DC it was built on still exists.
void CGridCtrl::OnPaint()
{
    CPaintDC dc(this);
    CMemDC memDC(&dc);
    CRect rectClip;
    memDC.GetClipBox(&rectClip);
    memDC.FillSolidRect(&rectClip, ::GetSysColor(COLOR_WINDOW));
    OnDraw(&memDC);
}

// Fills the clip box in up to five pieces, cut along the fixed strips and the rectangle from
// GetVisibleNonFixedCellRange. It must run before the cells, which lay their own colours over it.
void CGridCtrl::EraseBkgnd(CDC* pDC)
{
    CRect rectClip;
    if (pDC->GetClipBox(&rectClip) == ERROR)
        return;
    const int nFixedColumnWidth = GetFixedColumnWidth();
    const int nFixedRowHeight = GetFixedRowHeight();
    CRect rectVisible;
    GetVisibleNonFixedCellRange(&rectVisible);

    if (rectClip.left < nFixedColumnWidth && rectClip.top < rectVisible.bottom)
        pDC->FillSolidRect(CRect(rectClip.left, rectClip.top, nFixedColumnWidth, rectVisible.bottom),
                           m_crFixedBkColour);
    // The corner was filled with the fixed columns, so this strip starts at their last pixel
    // column.
    if (rectClip.top < nFixedRowHeight && rectClip.right > nFixedColumnWidth &&
        rectClip.left < rectVisible.right)
        pDC->FillSolidRect(CRect(nFixedColumnWidth - 1, rectClip.top, rectVisible.right, nFixedRowHeight),
                           m_crFixedBkColour);
    CRect rect;
    if (rect.IntersectRect(rectVisible, rectClip))
    {
        // rectVisible starts at (0, 0) and so takes in the fixed strips; the clamping keeps the
        // text background out of them.
        CRect rectCells(std::max(nFixedColumnWidth, rect.left), std::max(nFixedRowHeight, rect.top),
                        rect.right, rect.bottom);
        if (!rectCells.IsRectEmpty())
            pDC->FillSolidRect(rectCells, m_crTextBkColour);
    }
    // The two white areas meet without overlapping. With a 500 by 300 client area, all of it in
    // the clip box, and cells ending at x 320 and y 200, this fills x 320 to 500 over the full
    // height, and the next one fills x 0 to 320 from y 200 down.
    if (rectVisible.right < rectClip.right)
        pDC->FillSolidRect(CRect(rectVisible.right, rectClip.top, rectClip.right, rectClip.bottom),
                           RGB(255, 255, 255));
    if (rectVisible.bottom < rectClip.bottom && rectClip.left < rectVisible.right)
        pDC->FillSolidRect(CRect(rectClip.left, rectVisible.bottom, rectVisible.right, rectClip.bottom),
                           RGB(255, 255, 255));
}

// Works from back to front: background, fixed cells, scrolling cells, grid lines, then the frame
// of a dragged header. The lines have to follow the cells, because DrawCell fills the pixels the
// lines run on.
void CGridCtrl::OnDraw(CDC* pDC)
{
    CRect rectClip;
    if (pDC->GetClipBox(&rectClip) == ERROR)
        return;
    EraseBkgnd(pDC);

    const int nFixedRowHeight = GetFixedRowHeight();
    const int nFixedColWidth = GetFixedColumnWidth();
    const AGridCellId idTopLeft = GetTopLeftNonFixedCell();
    CRect rectVisible;
    const AGridCellRange visible = GetVisibleNonFixedCellRange(&rectVisible);
    const int minVisibleRow = idTopLeft.row;
    const int minVisibleCol = idTopLeft.col;
    const int maxVisibleRow = visible.maxRow;
    const int maxVisibleCol = visible.maxCol;

    // Draws the cells of rows [firstRow, lastRow] and columns [firstCol, lastCol], the first one
    // at (left, top); with bClip only those that reach into the clip box.
    CRect rect;
    auto drawBlock =
        [&](int firstRow, int lastRow, int top, int firstCol, int lastCol, int left, bool bFixed, bool bClip)
    {
        // Starting one pixel before the block makes the first row begin exactly at top. Rectangles
        // here are inclusive: a column 100 wide at left 30 covers 30 to 129 and the next starts at
        // 130. A row of height 0 ends one pixel above its own top, so the row after it takes the
        // same place.
        rect.bottom = top - 1;
        for (int row = firstRow; row <= lastRow; ++row)
        {
            rect.top = rect.bottom + 1;
            rect.bottom = rect.top + GetRowHeight(row) - 1;
            // Rows run downwards, so the first one below the clip box ends the loop. A row above
            // it is merely skipped, after rect has been advanced, since the next row's position is
            // taken from rect.bottom.
            if (bClip && rect.top > rectClip.bottom)
                break;
            if (bClip && rect.bottom < rectClip.top)
                continue;
            rect.right = left - 1;
            for (int col = firstCol; col <= lastCol; ++col)
            {
                rect.left = rect.right + 1;
                rect.right = rect.left + GetColumnWidth(col) - 1;
                if (bClip && rect.left > rectClip.right)
                    break;
                if (bClip && rect.right < rectClip.left)
                    continue;
                if (bFixed)
                    DrawFixedCell(pDC, row, col, rect);
                else
                    DrawCell(pDC, row, col, rect);
            }
        }
    };
    // The corner: every fixed row of every fixed column.
    drawBlock(0, m_nFixedRows - 1, 0, 0, m_nFixedCols - 1, 0, true, false);
    // The fixed columns of the visible rows.
    drawBlock(minVisibleRow, maxVisibleRow, nFixedRowHeight, 0, m_nFixedCols - 1, 0, true, true);
    // The fixed rows of the visible columns.
    drawBlock(0, m_nFixedRows - 1, 0, minVisibleCol, maxVisibleCol, nFixedColWidth, true, true);
    // The scrolling cells.
    drawBlock(minVisibleRow, maxVisibleRow, nFixedRowHeight, minVisibleCol, maxVisibleCol, nFixedColWidth,
              false, true);

    // Grid lines between the scrolling cells (fixed cells draw their own frames).
    CPen pen;
    // A pen of width 0 is one pixel wide whatever the mapping mode.
    if (!pen.CreatePen(PS_SOLID, 0, m_crGridColour))
        return;
    CPen* pOldPen = pDC->SelectObject(&pen);
    if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_VERT)
    {
        // x is the running right edge of the columns, and x - 1 is the last pixel column inside a
        // cell. With fixed columns 30 wide and a first column of 100, the line stands at 129, the
        // rect.right that drawBlock gave that cell.
        int x = nFixedColWidth;
        for (int col = minVisibleCol; col <= maxVisibleCol; ++col)
        {
            x += GetColumnWidth(col);
            pDC->MoveTo(x - 1, nFixedRowHeight);
            pDC->LineTo(x - 1, rectVisible.bottom);
        }
    }
    if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_HORZ)
    {
        int y = nFixedRowHeight;
        for (int row = minVisibleRow; row <= maxVisibleRow; ++row)
        {
            y += GetRowHeight(row);
            pDC->MoveTo(nFixedColWidth, y - 1);
            pDC->LineTo(rectVisible.right, y - 1);
        }
    }
    // The pen must be out of the DC before its destructor deletes the GDI object at the end of
    // this function.
    pDC->SelectObject(pOldPen);
    pDC->SelectStockObject(NULL_PEN);

    // A header being moved is drawn as a focus rectangle where the mouse has taken it.
    if (m_bColumnDragActive && !m_rectMovedHeader.IsRectEmpty())
        pDC->DrawFocusRect(&m_rectMovedHeader);
}

// Both paths get their font from MeasuringFont. The weight is changed in a local copy, so the
// cell's own LOGFONT keeps its value. Callers accept a null result and then draw with the font
// already in the DC.
CFont* CGridCtrl::CellFont(const LOGFONT& lf, BOOL bSemiBold)
{
    if (!bSemiBold)
        return MeasuringFont(lf);
    LOGFONT bold = lf;
    bold.lfWeight = kFocusHeaderWeight;
    return MeasuringFont(bold);
}

// Returns -1 for no stripes. The wider signed type keeps that value apart from real colours, which
// are unsigned 32-bit numbers. The settings are read on each call, so a changed preference takes
// effect with the next repaint.
long long CGridCtrl::AlternateRowColour() const
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp != nullptr ? pApp->GetPreferenceStore() : nullptr;
    if (pStore == nullptr)
        return -1;
    const APreferenceSettings& settings = pStore->GetSettings();
    if (settings.m_sNoRowColor != "0")
        return -1;
    // The colour is stored as a decimal COLORREF: "15790320" is 0xF0F0F0, that is RGB(240, 240,
    // 240).
    return std::strtoll(settings.m_sRowColor.GetString(), nullptr, 10);
}

// rect is a copy with inclusive right and bottom edges. It shrinks from the left as the margin,
// image and sort mark take their space, and the text gets what remains. FALSE means that nothing
// was drawn.
BOOL CGridCtrl::DrawFixedCell(CDC* pDC, int nRow, int nCol, CRect rect, BOOL /*bEraseBk*/)
{
    if (!m_bAllowDraw)
        return FALSE;
    // With the auto filter on, a row of height 0 is treated as hidden and left out.
    if (m_bAutoFilter && GetRowHeight(nRow) == 0)
        return FALSE;
    const AGridCell* pCell = GetCell(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;

    // CLR_DEFAULT marks a cell without a colour of its own, which then takes the grid's fixed-cell
    // colour.
    const COLORREF crBk = pCell->GetBkColour();
    if (!pDC->IsPrinting())
        pDC->FillSolidRect(rect, crBk == CLR_DEFAULT ? m_crFixedBkColour : crBk);
    const COLORREF crFg = pCell->GetFgColour();
    pDC->SetTextColor(crFg == CLR_DEFAULT ? m_crFixedTextColour : crFg);
    // The font and background mode set below are undone by RestoreDC at the end. The text colour
    // was set before this point, so it stays in the DC.
    const int nSavedDC = pDC->SaveDC();

    // The headers of the focus cell's row and column are sunken and semibold.
    const AGridCellId idFocus = m_idCurrentCell;
    // IsValid covers the state without a current cell. With the focus at row 5, column 3, the
    // fixed cells of row 5 and of column 3 get the sunken look.
    const BOOL bFocusHeader = IsValid(idFocus) && (idFocus.row == nRow || idFocus.col == nCol);
    const LOGFONT* pLogFont = GetItemFont(nRow, nCol);
    if (CFont* pFont = CellFont(*pLogFont, bFocusHeader))
        pDC->SelectObject(pFont);

    if (!bFocusHeader)
    {
        // Light along the top and left, dark along the right and bottom gives the raised look. The
        // old pen goes back into the DC before both pens leave this block.
        CPen lightPen(PS_SOLID, 1, ::GetSysColor(COLOR_3DHIGHLIGHT));
        CPen darkPen(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
        CPen* pOldPen = pDC->SelectObject(&lightPen);
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.left, rect.top);
        pDC->LineTo(rect.left, rect.bottom);
        pDC->SelectObject(&darkPen);
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
        pDC->LineTo(rect.left, rect.bottom);
        pDC->SelectObject(pOldPen);
        rect.DeflateRect(1, 1);
    }
    else
    {
        // DrawEdge takes exclusive right and bottom edges, so the inclusive rectangle grows by one
        // first; otherwise the edge would stop a pixel short of the cell.
        rect.right++;
        rect.bottom++;
        pDC->DrawEdge(rect, BDR_SUNKENINNER, BF_RECT);
        rect.DeflateRect(1, 1);
    }

    pDC->SetBkMode(TRANSPARENT);
    rect.DeflateRect(m_nMargin, 0);

    const int nImage = pCell->GetImage();
    const CSize sizeImage = ImageSize(m_pImageList, nImage);
    if (sizeImage.cx > 0)
    {
        // The image sits at the top left unless the cell's format asks for centring; the two
        // directions are decided separately.
        CPoint point = rect.TopLeft();
        if (pCell->nFormat & DT_CENTER)
            point.x += (rect.Width() - sizeImage.cx) / 2;
        if (pCell->nFormat & DT_VCENTER)
            point.y += (rect.Height() - sizeImage.cy) / 2;
        m_pImageList->Draw(pDC, nImage, point, ILD_NORMAL);
        // The text begins after the image's width and one more margin: with left at 33, an image
        // 16 wide and a margin of 3, it starts at 52.
        rect.left += sizeImage.cx + m_nMargin;
    }

    // The mark belongs to the first header row alone, and a negative m_nSortColumn means that no
    // column is sorted.
    if (nRow == 0 && nCol == m_nSortColumn && m_nSortColumn >= 0)
    {
        // Centred vertically in what is left of the cell: a height of 18 puts the 7-pixel arrow 5
        // pixels down.
        const CPoint point(rect.left, rect.top + (rect.Height() - kSortArrowHeight) / 2);
        if (m_SortImages.GetSafeHandle() != nullptr)
            m_SortImages.Draw(pDC, m_bAscending ? 1 : 0, point, ILD_TRANSPARENT);
        rect.left += kSortArrowWidth + m_nMargin;
    }

    CString strText = pCell->szText;
    // DT_NOPREFIX keeps an ampersand in the text as a character instead of an underline mark.
    pDC->DrawText(strText, rect, pCell->nFormat | DT_NOPREFIX);
    pDC->RestoreDC(nSavedDC);
    return TRUE;
}

// The cell state picks the look in order of rank: focus first, then selection, then the plain
// colours, with the drop frame added over any of them. When printing, the plain look is used
// whatever the state. As in DrawFixedCell, rect is a copy that narrows as parts are placed.
BOOL CGridCtrl::DrawCell(CDC* pDC, int nRow, int nCol, CRect rect, BOOL /*bEraseBk*/)
{
    if (!m_bAllowDraw)
        return FALSE;
    if (m_bAutoFilter && GetRowHeight(nRow) == 0)
        return FALSE;
    const AGridCell* pCell = GetCell(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;

    COLORREF crBk = pCell->GetBkColour();
    if (crBk == CLR_DEFAULT)
        crBk = m_crTextBkColour;
    COLORREF crText = pCell->GetFgColour();
    if (crText == CLR_DEFAULT)
        crText = m_crTextColour;
    // Stripes: white cells of even rows (counted from 0 with the fixed rows) take the row colour.
    if (nRow % 2 == 0 && crBk == RGB(255, 255, 255))
    {
        // The stripe replaces white alone, so a cell with another background of its own keeps it.
        const long long nRowColour = AlternateRowColour();
        if (nRowColour >= 0)
            crBk = static_cast<COLORREF>(nRowColour);
    }

    const int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    const BOOL bScreen = !pDC->IsPrinting();
    // FillSolidRect leaves out the right and bottom edges, so the inclusive rectangle is widened
    // by one. The fill thereby covers the pixels of the grid lines, which have to be drawn again
    // afterwards.
    CRect rectFill = rect;
    rectFill.right++;
    rectFill.bottom++;
    // Tested before the selection, so the focus cell keeps its own colours even when
    // m_bAllSelected is set.
    if ((pCell->state & GVIS_FOCUSED) && bScreen)
    {
        pDC->FillSolidRect(rectFill, crBk);
        pDC->SelectStockObject(BLACK_PEN);
        // The null brush makes Rectangle draw just the outline. Rectangle also stops short of
        // rect.right and rect.bottom: for a cell from 30 to 129 the frame's right side is at 128,
        // leaving 129 to the grid line.
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(rect);
        pDC->SetTextColor(crText);
        rect.DeflateRect(1, 1);
    }
    else if (((pCell->state & GVIS_SELECTED) || m_bAllSelected) && bScreen)
    {
        pDC->FillSolidRect(rectFill, ::GetSysColor(COLOR_HIGHLIGHT));
        pDC->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    else
    {
        pDC->FillSolidRect(rectFill, crBk);
        pDC->SetTextColor(crText);
    }
    if ((pCell->state & GVIS_DROPHILITED) && bScreen)
    {
        pDC->SelectStockObject(BLACK_PEN);
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(rect);
    }

    if (CFont* pFont = CellFont(*GetItemFont(nRow, nCol), FALSE))
        pDC->SelectObject(pFont);
    rect.DeflateRect(m_nMargin, 0);

    const BOOL bCheckBox = pCell->GetEditorKind() == GVET_CHECKBOX;
    if (bCheckBox)
    {
        // The trimmed text "1" selects image 1 and any other text image 0. The text itself is not
        // written for a check box cell.
        CString strValue = pCell->szText;
        strValue.Trim(" ");
        // The box is centred in the remaining width: 50 pixels leave (50 - 15) / 2 = 17 before it.
        const CPoint point(rect.left + (rect.Width() - kCheckSize) / 2,
                           rect.top + (rect.Height() - kCheckSize) / 2);
        if (m_CheckImages.GetSafeHandle() != nullptr)
            m_CheckImages.Draw(pDC, strValue == "1" ? 1 : 0, point, ILD_TRANSPARENT);
        rect.left += kCheckSize + m_nMargin;
    }

    const int nImage = pCell->GetImage();
    const CSize sizeImage = ImageSize(m_pImageList, nImage);
    if (sizeImage.cx > 0)
    {
        CPoint point = rect.TopLeft();
        if (pCell->nFormat & DT_CENTER)
            point.x += (rect.Width() - sizeImage.cx) / 2;
        if (pCell->nFormat & DT_VCENTER)
            point.y += (rect.Height() - sizeImage.cy) / 2;
        m_pImageList->Draw(pDC, nImage, point, ILD_NORMAL);
        rect.left += sizeImage.cx + m_nMargin;
    }

    if (!bCheckBox)
    {
        CString strText = pCell->szText;
        pDC->DrawText(strText, rect, pCell->nFormat | DT_NOPREFIX);
    }
    // Puts back the font, text colour, pen, brush and background mode that this cell changed, so
    // the next cell starts from the caller's DC state.
    pDC->RestoreDC(nSavedDC);
    return TRUE;
}

// Paints one cell straight away instead of waiting for WM_PAINT. With no DC passed in, it borrows
// the window's own. FALSE comes back for a cell that is out of view or when drawing is switched
// off.
BOOL CGridCtrl::RedrawCell(int nRow, int nCol, CDC* pDC)
{
    if (!m_bAllowDraw || !IsCellVisible(nRow, nCol))
        return FALSE;
    CRect rect;
    if (!GetCellRect(nRow, nCol, &rect))
        return FALSE;
    BOOL bRelease = FALSE;
    if (pDC == nullptr)
    {
        pDC = GetDC();
        if (pDC == nullptr)
        {
            // Without a DC the cell is left to the next WM_PAINT. The invalid rectangle is
            // exclusive at its right and bottom, hence the extra pixel.
            CRect rectInvalid = rect;
            rectInvalid.InflateRect(0, 0, 1, 1);
            InvalidateRect(rectInvalid, TRUE);
            return TRUE;
        }
        bRelease = TRUE;
    }
    BOOL bResult;
    if (nRow < m_nFixedRows || nCol < m_nFixedCols)
        bResult = DrawFixedCell(pDC, nRow, nCol, rect, TRUE);
    else
    {
        // DrawCell has just filled over the cell's right and bottom lines, so both are drawn again
        // on the pixels OnDraw uses. The + 1 is there because LineTo leaves out its end point.
        bResult = DrawCell(pDC, nRow, nCol, rect, TRUE);
        CPen pen;
        if (pen.CreatePen(PS_SOLID, 0, m_crGridColour))
        {
            CPen* pOldPen = pDC->SelectObject(&pen);
            if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_HORZ)
            {
                pDC->MoveTo(rect.left, rect.bottom);
                pDC->LineTo(rect.right + 1, rect.bottom);
            }
            if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_VERT)
            {
                pDC->MoveTo(rect.right, rect.top);
                pDC->LineTo(rect.right, rect.bottom + 1);
            }
            pDC->SelectObject(pOldPen);
        }
    }
    // A DC passed in stays with the caller; one obtained here goes back.
    if (bRelease)
        ReleaseDC(pDC);
    return bResult;
}

// DrawFixedCell reads m_idCurrentCell while drawing, so that member must already hold the new cell
// when this is called to update the sunken headers. RedrawCell ignores headers that are out of
// view.
void CGridCtrl::RedrawFixedCellsOf(int nRow, int nCol, BOOL bRowChanged, BOOL bColChanged)
{
    if (bColChanged)
        for (int row = 0; row < m_nFixedRows; ++row)
            RedrawCell(row, nCol);
    if (bRowChanged)
        for (int col = 0; col < m_nFixedCols; ++col)
            RedrawCell(nRow, col);
}

// ---- Geometry ----

AGridCellId CGridCtrl::GetTopLeftNonFixedCell()
{
    const int nVertScroll = GetScrollPos32(SB_VERT);
    const int nHorzScroll = GetScrollPos32(SB_HORZ);
    int nColumn = m_nFixedCols;
    int nRight = 0;
    // A partly scrolled column counts as gone, so the position rounds up to a column edge. With
    // columns of 100 and a position of 150, the sum goes 100, 200 and the third scrolling column
    // comes first. The bound keeps the last column as the furthest result.
    while (nRight < nHorzScroll && nColumn < m_nCols - 1)
        nRight += GetColumnWidth(nColumn++);
    const int nRow = RowAtOffset(m_nFixedRows, nVertScroll);
    return AGridCellId(nRow, nColumn);
}

AGridCellRange CGridCtrl::GetVisibleNonFixedCellRange(LPRECT pRect)
{
    // Without a window the rectangle stays empty, so both loops stop at their first cell.
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != nullptr)
        GetClientRect(&rect);
    const AGridCellId idTopLeft = GetTopLeftNonFixedCell();

    int bottom = GetFixedRowHeight();
    int row = idTopLeft.row;
    for (; row < m_nRows; ++row)
    {
        bottom += GetRowHeight(row);
        // The row that reaches the client edge is the last one, even if it is cut off. With a
        // client height of 100, a fixed height of 20 and rows of 30, the edges are 50, 80 and 110:
        // the third row ends the range and bottom becomes 100.
        if (bottom >= rect.bottom)
        {
            bottom = rect.bottom;
            break;
        }
    }
    // When the rows run out before the edge, row equals m_nRows and has to be brought back to the
    // last index; bottom then marks the end of the cells.
    const int maxVisibleRow = std::min(row, m_nRows - 1);

    int right = GetFixedColumnWidth();
    int col = idTopLeft.col;
    for (; col < m_nCols; ++col)
    {
        right += GetColumnWidth(col);
        if (right >= rect.right)
        {
            right = rect.right;
            break;
        }
    }
    const int maxVisibleCol = std::min(col, m_nCols - 1);
    if (pRect)
    {
        pRect->left = pRect->top = 0;
        pRect->right = right;
        pRect->bottom = bottom;
    }
    return AGridCellRange(idTopLeft.row, idTopLeft.col, maxVisibleRow, maxVisibleCol);
}

// Fails for an invalid cell and for one scrolled off above or to the left. A cell beyond the right
// or bottom edge still gets its origin, so success does not mean that it is on screen.
BOOL CGridCtrl::GetCellOrigin(int nRow, int nCol, LPPOINT p)
{
    if (!IsValid(nRow, nCol))
        return FALSE;
    AGridCellId idTopLeft;
    if (nCol >= m_nFixedCols || nRow >= m_nFixedRows)
        idTopLeft = GetTopLeftNonFixedCell();
    if ((nRow >= m_nFixedRows && nRow < idTopLeft.row) || (nCol >= m_nFixedCols && nCol < idTopLeft.col))
        return FALSE;

    p->x = 0;
    if (nCol < m_nFixedCols)
        for (int i = 0; i < nCol; ++i)
            p->x += GetColumnWidth(i);
    else
    {
        for (int i = 0; i < m_nFixedCols; ++i)
            p->x += GetColumnWidth(i);
        // Widths are added from the first shown column: with fixed columns of 30, first shown
        // column 3 and widths of 100, column 5 starts at 30 + 200 = 230.
        for (int i = idTopLeft.col; i < nCol; ++i)
            p->x += GetColumnWidth(i);
    }
    if (nRow < m_nFixedRows)
        p->y = static_cast<LONG>(RowTop(nRow));
    else
        p->y = static_cast<LONG>(RowTop(m_nFixedRows) + RowTop(nRow) - RowTop(idTopLeft.row));
    return TRUE;
}

// Right and bottom are the cell's last pixels, the same convention as in OnDraw, so RedrawCell
// hits the same pixels. Code that needs exclusive edges must add one.
BOOL CGridCtrl::GetCellRect(int nRow, int nCol, LPRECT pRect)
{
    CPoint cellOrigin;
    if (!GetCellOrigin(nRow, nCol, &cellOrigin))
        return FALSE;
    pRect->left = cellOrigin.x;
    pRect->top = cellOrigin.y;
    pRect->right = cellOrigin.x + GetColumnWidth(nCol) - 1;
    pRect->bottom = cellOrigin.y + GetRowHeight(nRow) - 1;
    return TRUE;
}

// An image moves the left edge by its width and a margin. The margins at the cell's own sides are
// not taken off here.
BOOL CGridCtrl::GetTextRect(int nRow, int nCol, LPRECT pRect)
{
    if (!GetCellRect(nRow, nCol, pRect))
        return FALSE;
    const AGridCell* pCell = GetCell(nRow, nCol);
    if (pCell != nullptr)
    {
        const CSize sizeImage = ImageSize(m_pImageList, pCell->GetImage());
        if (sizeImage.cx > 0)
            pRect->left += sizeImage.cx + m_nMargin;
    }
    return TRUE;
}

namespace
{
// The row or column under one coordinate: within the fixed part from 0, else from the first
// scrolling one after the fixed part; -1 before 0, past the last, or in the fixed part when it
// is not to be checked.
template <class SizeOf>
int IndexAtPosition(int nPos, int nFixedCount, int nFixedSize, int nFirstScrolling, int nCount,
                    BOOL bAllowFixed, SizeOf sizeOf)
{
    if (nPos < 0 || (!bAllowFixed && nPos < nFixedSize))
        return -1;
    // The position picks one of two walks. With a fixed size of 30, first scrolling index 3 and
    // sizes of 100, position 150 starts from edge 30 and passes 130, then 230, which gives index
    // 4.
    const bool bFixed = nPos < nFixedSize;
    const int nEnd = bFixed ? nFixedCount : nCount;
    int nEdge = bFixed ? 0 : nFixedSize;
    int nIndex = bFixed ? 0 : nFirstScrolling;
    for (; nIndex < nEnd; ++nIndex)
    {
        nEdge += sizeOf(nIndex);
        // The strict comparison gives a position on an edge to the next cell and means that an
        // entry of size 0 is never hit.
        if (nEdge > nPos)
            break;
    }
    return nIndex < nEnd ? nIndex : -1;
}
} // namespace

// Row and column are looked up independently, so one can be -1 while the other is valid; callers
// have to check both.
AGridCellId CGridCtrl::GetCellFromPt(int x, int y, BOOL bAllowFixedCellCheck)
{
    const AGridCellId idTopLeft = GetTopLeftNonFixedCell();
    AGridCellId cellID;
    cellID.col = IndexAtPosition(x, m_nFixedCols, GetFixedColumnWidth(), idTopLeft.col, m_nCols,
                                 bAllowFixedCellCheck, [this](int nCol) { return GetColumnWidth(nCol); });
    cellID.row = IndexAtPosition(y, m_nFixedRows, GetFixedRowHeight(), idTopLeft.row, m_nRows,
                                 bAllowFixedCellCheck, [this](int nRow) { return GetRowHeight(nRow); });
    return cellID;
}

BOOL CGridCtrl::IsCellVisible(int nRow, int nCol)
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    CPoint origin;
    if (!GetCellOrigin(nRow, nCol, &origin))
        return FALSE; // scrolled away above or to the left
    CRect rect;
    GetClientRect(&rect);
    // One visible pixel at the origin is enough, so a cell cut off by the right or bottom edge
    // counts as visible.
    return origin.x < rect.right && origin.y < rect.bottom;
}
