// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportCellString (see CReportCellString.h).
#include "ReportCtrl/CReportCellString.h"

#include <cstdio>
#include <cstring>

namespace
{
// Shared by all items and read only when a string is built, so changing it leaves the stored cells
// untouched.
char g_chSeparator = '\x01';
// Holds 13 characters, the separator and the terminating zero, 15 of the 16 bytes. The initial
// text must agree with the initial g_chSeparator.
char g_szEmptyCell[16] = "(-1,-1,-1,-1)\x01";

// Rewrites the buffer in place, so a pointer obtained earlier from GetEmptyCell shows the new
// separator too.
void RebuildEmptyCell()
{
    std::snprintf(g_szEmptyCell, sizeof g_szEmptyCell, "(-1,-1,-1,-1)%c", g_chSeparator);
}

// The number of bytes of text that fit in nBytes without cutting a UTF-8 sequence.
int WholeSequences(const char* text, int nLength, int nBytes)
{
    if (nBytes >= nLength)
        return nLength;
    int n = nBytes;
    // text[n] is the first byte left out; while it is a continuation byte, the cut lies inside a
    // character and moves back. With "aé" (3 bytes) and nBytes 2, n goes from 2 to 1 and only "a"
    // fits.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}
} // namespace

void CReportCellString::Create(int nCount)
{
    // Discards any previous cells; a negative count gives none.
    m_cells.assign(static_cast<size_t>(nCount > 0 ? nCount : 0), Cell());
}

const CReportCellString::Cell* CReportCellString::GetCell(int n) const
{
    return n >= 0 && n < GetCount() ? &m_cells[static_cast<size_t>(n)] : nullptr;
}

BOOL CReportCellString::GetSubItem(int n, int* piImage, int* piCheck, int* piTextColor, LPTSTR pszText,
                                   int* pnTextMax) const
{
    const Cell* pCell = GetCell(n);
    if (pCell == nullptr)
        return FALSE;
    if (piImage)
        *piImage = pCell->iImage;
    if (piCheck)
        *piCheck = pCell->iCheck;
    if (piTextColor)
        *piTextColor = pCell->iTextColor;
    if (!pCell->bText)
    {
        if (pnTextMax)
            *pnTextMax = -1;
        return pCell->iImage != -1 || pCell->iCheck != -1 || pCell->iTextColor != -1;
    }
    // A size of 1 leaves room for the terminator alone and yields an empty string.
    if (pszText != nullptr && pnTextMax != nullptr && *pnTextMax > 0)
    {
        const int nCopy =
            WholeSequences(pCell->strText.GetString(), pCell->strText.GetLength(), *pnTextMax - 1);
        std::memcpy(pszText, pCell->strText.GetString(), static_cast<size_t>(nCopy));
        pszText[nCopy] = '\0';
    }
    return TRUE;
}

BOOL CReportCellString::InsertSubItem(int n, int iImage, int iCheck, int iTextColor, LPCTSTR pszText)
{
    if (n < 0 || n > GetCount())
        return FALSE;
    Cell cell;
    cell.iImage = iImage;
    cell.iCheck = iCheck;
    cell.iTextColor = iTextColor;
    cell.bText = pszText != nullptr;
    if (pszText)
        cell.strText = pszText;
    // With n equal to the count this is end(), an append. Insertion may move the cells, so
    // pointers from GetCell must not be kept across it.
    m_cells.insert(m_cells.begin() + n, std::move(cell));
    return TRUE;
}

BOOL CReportCellString::DeleteSubItem(int n)
{
    if (n < 0 || n >= GetCount())
        return FALSE;
    m_cells.erase(m_cells.begin() + n);
    return TRUE;
}

BOOL CReportCellString::SetSubItem(int n, int iImage, int iCheck, int iTextColor, LPCTSTR pszText)
{
    if (n < 0 || n >= GetCount())
        return FALSE;
    // The insertion pushes the old cell to n + 1, which is why that one is deleted. The stricter
    // bound above guarantees it exists.
    return InsertSubItem(n, iImage, iCheck, iTextColor, pszText) && DeleteSubItem(n + 1);
}

CString CReportCellString::GetString() const
{
    CString result;
    const CString separator(g_chSeparator, 1);
    for (const Cell& cell : m_cells)
    {
        CString one;
        // Image 2 with text "ab" gives "(2,-1,-1,2)ab" plus the separator; length -1 keeps an
        // absent text distinct from an empty one.
        one.Format("(%d,%d,%d,%d)%s%s", cell.iImage, cell.iCheck, cell.iTextColor,
                   cell.bText ? cell.strText.GetLength() : -1, cell.bText ? cell.strText.GetString() : "",
                   separator.GetString());
        result += one;
    }
    return result;
}

void CReportCellString::SetSeparator(char chSeparator)
{
    g_chSeparator = chSeparator;
    // Must follow the assignment, because the rebuild reads g_chSeparator.
    RebuildEmptyCell();
}

char CReportCellString::GetSeparator()
{
    return g_chSeparator;
}

const char* CReportCellString::GetEmptyCell()
{
    return g_szEmptyCell;
}
