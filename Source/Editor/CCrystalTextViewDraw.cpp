// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView's drawing — fonts and metrics, the selection margin with the
// line-flag icons and line numbers, and the lines with their colour runs and selection, each
// drawn into a one-line bitmap and copied to the screen. Drawing goes through CDC only, so the
// same code can serve a printer.
#include "Editor/CCrystalTextView.h"

#include "Services/AMainFrameServices.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"

#include <algorithm>
#include <vector>

namespace
{
// Paints the window row by row: OnDraw settles metrics and selection, then has DrawMargin and
// DrawLine fill one cached bitmap for a row and copies it to the target. DrawLine turns the
// parser's blocks into runs, DrawLinePart cuts a run at the selection's edges, and DrawTextRun
// puts out the bytes. These last two take the pen position by reference and move it right, so runs
// must be drawn from left to right. Fonts, metrics, the row bitmap and the icons are made on first
// use and kept in members; SetFont drops those that depend on the font. Text is UTF-8, laid out
// with one fixed cell per character.
inline bool StartsCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The margin image of a line's flags, -1 for none; the first matching row of the table wins.
int MarginImage(DWORD dwFlags)
{
    struct Row
    {
        DWORD dwMask;
        int nImage;
    };
    // The combined row has to come before its two single bits: flags 0x00030000 give image 15
    // here, but would give 0 if the row for 0x00010000 came first. Order also decides what hides
    // what, so 0x00020001 shows the breakpoint and not bookmark 0.
    static const Row kRows[] = {
        {0x00010000 | 0x00020000, 15}, // current line on a breakpoint
        {0x00010000, 0},               // current execution line
        {0x00020000, 1},               // breakpoint
        {0x00040000, 2},               // marked line
        {0x00000002, 3},
        {0x00000004, 4},
        {0x00000008, 5},
        {0x00000010, 6},
        {0x00000020, 7},
        {0x00000040, 8},
        {0x00000080, 9},
        {0x00000100, 10},
        {0x00000200, 11}, // bookmarks 1 to 9
        {0x00000001, 12}, // bookmark 0
        {0x00080000, 13}, // plain bookmark
        {0x00100000, 14},
        {0x00200000, 15},
    };
    for (const Row& row : kRows)
    {
        // Compares with the whole mask, not just for a non-zero result, so that a row with two
        // bits needs both of them set.
        if ((dwFlags & row.dwMask) == row.dwMask)
            return row.nImage;
    }
    return -1;
}
} // namespace

// ---- Fonts and metrics --------------------------------------------------------------------------

CFont* CCrystalTextView::GetFontVariant(BOOL bItalic, BOOL bBold)
{
    // Slots: 0 plain, 1 bold, 2 italic, 3 bold italic. The view keeps the fonts, so callers must
    // not delete them or hold the pointer across SetFont.
    const int nIndex = (bItalic ? 2 : 0) + (bBold ? 1 : 0);
    if (m_apFonts[nIndex] == nullptr)
    {
        LOGFONT lf = m_lfBaseFont;
        lf.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = static_cast<BYTE>(bItalic ? TRUE : FALSE);
        auto* pFont = new CFont;
        if (!pFont->CreateFontIndirect(&lf))
        {
            // The slot stays null on failure, so the next call tries again. Without a window there
            // is no font to fall back on and the result is null.
            delete pFont;
            return GetSafeHwnd() ? GetFont() : nullptr;
        }
        m_apFonts[nIndex] = pFont;
    }
    return m_apFonts[nIndex];
}

void CCrystalTextView::SetFont(const LOGFONT& lf)
{
    m_lfBaseFont = lf;
    // -1 means "not measured": GetLineHeight and GetCharWidth measure again when they next see it.
    m_nScreenLines = -1;
    m_nScreenChars = -1;
    m_nCharWidth = -1;
    m_nLineHeight = -1;
    // The row bitmap is exactly one line high, so it can't outlive a change of line height.
    DeleteCacheBitmap();
    DeleteFontVariants();
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CCrystalTextView::MeasureFont()
{
    // A screen-compatible memory DC measures as the window's DC does, and it can be used while
    // the window paints (metrics are asked for in the middle of drawing).
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* pOldFont = dc.SelectObject(GetFontVariant(FALSE, FALSE));
    const CSize szCharExt = dc.GetTextExtent("X", 1);
    // At least 1 for both values: OnDraw's loop steps by the height and DrawTextRun divides by the
    // width, so a failed measurement must not leave zero.
    m_nLineHeight = std::max<int>(1, szCharExt.cy);
    m_nCharWidth = std::max<int>(1, szCharExt.cx);
    if (pOldFont)
        dc.SelectObject(pOldFont);
}

int CCrystalTextView::GetLineHeight()
{
    if (m_nLineHeight == -1)
        MeasureFont();
    return m_nLineHeight;
}

int CCrystalTextView::GetCharWidth()
{
    if (m_nCharWidth == -1)
        MeasureFont();
    return m_nCharWidth;
}

int CCrystalTextView::GetLineNumberWidth()
{
    // Every conversion between positions and pixels asks for the margin: the width is measured
    // again only when the line count changed.
    const int nLineCount = GetLineCount();
    if (nLineCount == m_nLineNumberWidthCount)
        return m_nLineNumberWidth;
    CString strCount;
    strCount.Format("%ld", static_cast<long>(nLineCount));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* pOldFont = dc.SelectObject(&m_marginFont);
    // Measures the line count itself, which is the highest number the margin shows. The 5 pixels
    // include the gap before the text.
    const int nWidth = dc.GetTextExtent(strCount).cx + 5;
    if (pOldFont)
        dc.SelectObject(pOldFont);
    m_nLineNumberWidthCount = nLineCount;
    m_nLineNumberWidth = nWidth;
    if (nWidth > m_nWidestLineNumberWidth)
    {
        // The text moves right: everything repaints.
        m_nWidestLineNumberWidth = nWidth;
        if (GetSafeHwnd())
            Invalidate(FALSE);
    }
    return nWidth;
}

int CCrystalTextView::GetMarginWidth()
{
    if (!m_bSelMargin)
        return 1;
    // Room for a 16-pixel icon drawn 2 pixels in. Numbers start at 22, so with a count 35 pixels
    // wide the digits end at 57 and the margin at 20 + 40 = 60.
    int nWidth = 20;
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (pBuffer && pBuffer->GetShowLineNumbers())
        nWidth += GetLineNumberWidth();
    if (m_bShowProfile)
        nWidth += GetProfileColumnWidth();
    return nWidth;
}

// ---- Painting -----------------------------------------------------------------------------------

void CCrystalTextView::OnDraw(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nLineCount = GetLineCount();
    const int nLineHeight = GetLineHeight();
    // Must run before the loop: DrawLine and DrawLinePart compare positions with a drawn selection
    // whose start is taken to come before its end.
    NormalizeSelection();

    CDC cacheDC;
    cacheDC.CreateCompatibleDC(pDC);
    // The bitmap is kept between paints with the size it gets here, so whatever changes the client
    // width or the line height has to delete it first. It is made compatible with pDC because a
    // fresh memory DC is monochrome.
    if (m_pCacheBitmap == nullptr)
    {
        m_pCacheBitmap = new CBitmap;
        m_pCacheBitmap->CreateCompatibleBitmap(pDC, std::max(1, rcClient.Width()), nLineHeight);
    }
    CBitmap* pOldBitmap = cacheDC.SelectObject(m_pCacheBitmap);

    const int nMarginWidth = GetMarginWidth();
    const CRect rcCacheMargin(0, 0, nMarginWidth, nLineHeight);
    const CRect rcCacheLine(nMarginWidth, 0, rcClient.Width(), nLineHeight);
    CRect rcLine(rcClient.left, rcClient.top, rcClient.right, rcClient.top + nLineHeight);
    for (int nCurrentLine = m_nTopLine; rcLine.top < rcClient.bottom; ++nCurrentLine)
    {
        // Skipping rows outside the clip region also saves parsing their lines.
        if (pDC->RectVisible(&rcLine))
        {
            const int nLine = nCurrentLine < nLineCount ? nCurrentLine : -1;
            DrawMargin(&cacheDC, rcCacheMargin, nLine);
            DrawLine(&cacheDC, rcCacheLine, nLine);
            pDC->BitBlt(rcLine.left, rcLine.top, rcLine.Width(), rcLine.Height(), &cacheDC, 0, 0, SRCCOPY);
        }
        rcLine.OffsetRect(0, nLineHeight);
    }
    // The bitmap outlives this DC and can be selected into just one DC at a time, so it is
    // released before the DC goes.
    cacheDC.SelectObject(pOldBitmap);
    cacheDC.DeleteDC();
}

void CCrystalTextView::DrawMargin(CDC* pDC, const CRect& rect, int nLineIndex)
{
    if (!m_bSelMargin)
    {
        pDC->FillSolidRect(&rect, GetColor(COLORINDEX_BKGND));
        return;
    }
    pDC->FillSolidRect(&rect, GetColor(COLORINDEX_SELMARGIN));
    if (nLineIndex >= 0)
    {
        const int nImage = MarginImage(GetLineFlags(nLineIndex));
        if (nImage >= 0)
        {
            // The list is stored before its bitmap is loaded, so a missing bitmap is traced once
            // and not on every row.
            if (m_pIcons == nullptr)
            {
                m_pIcons = new CImageList;
                if (!m_pIcons->Create(kMarginIconsBitmap, 16, 0, RGB(255, 255, 255)))
                    TRACE("CCrystalTextView: the margin icons (bitmap %u) are missing\n", kMarginIconsBitmap);
            }
            // Centres the icon: a line height of 20 puts it 2 pixels down, while 14 gives -1 and
            // the row bitmap cuts off its edges.
            const CPoint pt(rect.left + 2, rect.top + (GetLineHeight() - 16) / 2);
            m_pIcons->Draw(pDC, nImage, pt, ILD_TRANSPARENT);
        }
    }
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (pBuffer && pBuffer->GetShowLineNumbers() && nLineIndex >= 0)
    {
        CString strNumber;
        strNumber.Format("%ld", static_cast<long>(nLineIndex) + 1);
        CFont* pOldFont = pDC->SelectObject(&m_marginFont);
        const COLORREF crOldText = pDC->SetTextColor(RGB(0, 0, 0));
        const int nOldMode = pDC->SetBkMode(TRANSPARENT); // on the margin's own colour
        pDC->TextOut(rect.left + 22, rect.top, strNumber);
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(crOldText);
        if (pOldFont)
            pDC->SelectObject(pOldFont);
    }
    // Called for rows below the text as well, with nLineIndex -1.
    if (m_bShowProfile)
        DrawProfileTimes(pDC, rect, nLineIndex);
}

void CCrystalTextView::DrawLine(CDC* pDC, const CRect& rect, int nLineIndex)
{
    if (nLineIndex == -1)
    {
        pDC->FillSolidRect(&rect, GetColor(COLORINDEX_WHITESPACE));
        return;
    }
    COLORREF crBkgnd;
    COLORREF crText;
    BOOL bDrawWhitespace;
    // CLR_NONE means the line has no colour of its own. The background is replaced at once, but
    // crText keeps the value, which tells drawRun to use the colour of each block.
    GetLineColors(nLineIndex, crBkgnd, crText, bDrawWhitespace);
    if (crBkgnd == CLR_NONE)
        crBkgnd = GetColor(COLORINDEX_BKGND);
    const int nCharWidth = GetCharWidth();
    const int nLength = GetLineLength(nLineIndex);
    const BOOL bColumnMode = AMainFrameServices::IsColumnSelectionMode();
    const auto inSelection = [this](const CPoint& pt)
    {
        return !(pt.y < m_ptDrawSelStart.y || (pt.y == m_ptDrawSelStart.y && pt.x < m_ptDrawSelStart.x)) &&
               (pt.y < m_ptDrawSelEnd.y || (pt.y == m_ptDrawSelEnd.y && pt.x < m_ptDrawSelEnd.x));
    };

    if (nLength == 0)
    {
        CRect rc = rect;
        // An empty line has no character to highlight, so one cell stands for it in the selection.
        if (IsSelectionDrawn() && inSelection(CPoint(0, nLineIndex)))
        {
            pDC->FillSolidRect(rc.left, rc.top, nCharWidth, rc.Height(), GetColor(COLORINDEX_SELBKGND));
            rc.left += nCharWidth;
        }
        pDC->FillSolidRect(&rc, bDrawWhitespace ? crBkgnd : GetColor(COLORINDEX_WHITESPACE));
        return;
    }

    // Colour blocks: room for three per character.
    LPCTSTR pszChars = GetLineText(nLineIndex);
    m_aBlocks.resize(static_cast<size_t>(nLength) * 3);
    int nBlocks = 0;
    // Parsing starts from the state the previous line ended in, and the result is the state after
    // this line. ParseLine writes through a raw pointer, so the buffer must have its full size
    // beforehand.
    const DWORD dwState = ParseLine(GetParseState(nLineIndex - 1), nLineIndex, m_aBlocks.data(), nBlocks);
    PrepareParseStates();
    ASSERT(nBlocks >= 0 && nBlocks <= nLength * 3);
    nBlocks = std::max(0, std::min(nBlocks, nLength * 3));
    if (nLineIndex < static_cast<int>(m_aParseStates.size()) && nLineIndex <= m_nParseValidTo)
    {
        m_aParseStates[static_cast<size_t>(nLineIndex)] = dwState == kUnknownParseState ? 0 : dwState;
        m_nParseValidTo = std::max(m_nParseValidTo, nLineIndex + 1);
    }

    // Lies left of the rectangle when scrolled: margin 60, offset 5 and cell width 8 give 20.
    // Clipping keeps the hidden part off the margin.
    CPoint ptOrigin(rect.left - m_nOffsetChar * nCharWidth, rect.top);
    pDC->SetBkColor(crBkgnd);
    if (crText != CLR_NONE)
        pDC->SetTextColor(crText);
    CFont* pOldFont = nullptr;
    const auto drawRun = [&](int nColorIndex, int nStart, int nEnd)
    {
        if (crText == CLR_NONE)
            pDC->SetTextColor(GetColor(nColorIndex));
        CFont* pPrevious = pDC->SelectObject(GetFontVariant(IsItalic(nColorIndex), IsBold(nColorIndex)));
        // Keeps just the first font replaced, the DC's own; later ones are variants and must not
        // be what is restored.
        if (pOldFont == nullptr)
            pOldFont = pPrevious;
        DrawLinePart(pDC, ptOrigin, rect, nColorIndex, pszChars, nStart, nEnd - nStart,
                     CPoint(nStart, nLineIndex));
    };
    if (nBlocks == 0)
        drawRun(COLORINDEX_NORMALTEXT, 0, nLength);
    else
    {
        // Text before the first block belongs to no block and is drawn as normal text.
        const int nFirst = std::max(0, std::min(nLength, m_aBlocks[0].m_nCharPos));
        if (nFirst > 0)
            drawRun(COLORINDEX_NORMALTEXT, 0, nFirst);
        for (int i = 0; i < nBlocks; ++i)
        {
            // A block lasts until the next one starts, the last until the line ends: positions 0,
            // 4 and 7 in a line of 10 give 0-4, 4-7 and 7-10. Clamping keeps each run inside the
            // line and its length from going negative.
            const int nStart = std::max(0, std::min(nLength, m_aBlocks[static_cast<size_t>(i)].m_nCharPos));
            const int nEnd =
                i + 1 < nBlocks
                    ? std::max(nStart, std::min(nLength, m_aBlocks[static_cast<size_t>(i + 1)].m_nCharPos))
                    : nLength;
            drawRun(m_aBlocks[static_cast<size_t>(i)].m_nColorIndex, nStart, nEnd);
        }
    }
    if (pOldFont)
        pDC->SelectObject(pOldFont);

    // Right of the text: the end-of-line cell of a selection, then the line's or the window's colour.
    if (ptOrigin.x < rect.right)
    {
        CRect rc(std::max<int>(ptOrigin.x, rect.left), rect.top, rect.right, rect.bottom);
        // ptOrigin.x is now the end of the text. If that is scrolled out to the left, the
        // end-of-line cell is out of view too and must not appear at the margin.
        if (ptOrigin.x >= rect.left && IsSelectionDrawn() && inSelection(CPoint(nLength, nLineIndex)))
        {
            pDC->FillSolidRect(rc.left, rc.top, nCharWidth, rc.Height(),
                               GetColor(bColumnMode ? COLORINDEX_WHITESPACE : COLORINDEX_SELBKGND));
            rc.left += nCharWidth;
        }
        if (rc.left < rc.right)
            pDC->FillSolidRect(&rc, bDrawWhitespace ? crBkgnd : GetColor(COLORINDEX_WHITESPACE));
    }
}

void CCrystalTextView::DrawLinePart(CDC* pDC, CPoint& ptOrigin, const CRect& rcClip, int, LPCTSTR pszChars,
                                    int nOffset, int nCount, CPoint ptTextPos)
{
    if (nCount < 1)
        return;
    if (!IsSelectionDrawn())
    {
        DrawTextRun(pDC, ptOrigin, rcClip, pszChars, nOffset, nCount);
        return;
    }
    int nSelBegin = 0;
    int nSelEnd = 0;
    if (!AMainFrameServices::IsColumnSelectionMode())
    {
        // Turns a selection end into an index within this run: nCount if it lies on a later line,
        // 0 on an earlier one. For a run of 6 at index 4, ends at 6 and 8 give 2 and 4, so the run
        // is drawn as 2 plain, 2 selected and 2 plain characters.
        const auto bound = [&](const CPoint& pt)
        {
            if (pt.y > ptTextPos.y)
                return nCount;
            if (pt.y < ptTextPos.y)
                return 0;
            return std::max(0, std::min(nCount, pt.x - ptTextPos.x));
        };
        nSelBegin = bound(m_ptDrawSelStart);
        nSelEnd = bound(m_ptDrawSelEnd);
    }
    else
    {
        const int nLeft = std::min(m_ptDrawSelStart.x, m_ptDrawSelEnd.x);
        const int nRight = std::max(m_ptDrawSelStart.x, m_ptDrawSelEnd.x);
        const bool bInLines = ptTextPos.y >= m_ptDrawSelStart.y && ptTextPos.y <= m_ptDrawSelEnd.y;
        const bool bOverlaps = ptTextPos.x < nRight && ptTextPos.x + nCount > nLeft;
        const bool bNotEmpty = nLeft != nRight || m_ptDrawSelStart.y != m_ptDrawSelEnd.y;
        if (!(bInLines && bOverlaps && bNotEmpty))
        {
            DrawTextRun(pDC, ptOrigin, rcClip, pszChars, nOffset, nCount);
            return;
        }
        nSelBegin = std::max(0, std::min(nCount, nLeft - ptTextPos.x));
        nSelEnd = std::max(0, std::min(nCount, nRight - ptTextPos.x));
    }
    nSelEnd = std::max(nSelBegin, nSelEnd);
    if (nSelBegin > 0)
        DrawTextRun(pDC, ptOrigin, rcClip, pszChars, nOffset, nSelBegin);
    if (nSelEnd > nSelBegin)
    {
        // The run's colours are put back afterwards, as the rest of the run is drawn with them.
        const COLORREF crOldBk = pDC->SetBkColor(GetColor(COLORINDEX_SELBKGND));
        const COLORREF crOldText = pDC->SetTextColor(GetColor(COLORINDEX_SELTEXT));
        DrawTextRun(pDC, ptOrigin, rcClip, pszChars, nOffset + nSelBegin, nSelEnd - nSelBegin);
        pDC->SetBkColor(crOldBk);
        pDC->SetTextColor(crOldText);
    }
    if (nSelEnd < nCount)
        DrawTextRun(pDC, ptOrigin, rcClip, pszChars, nOffset + nSelEnd, nCount - nSelEnd);
}

void CCrystalTextView::DrawTextRun(CDC* pDC, CPoint& ptOrigin, const CRect& rcClip, LPCTSTR pszChars,
                                   int nOffset, int nCount)
{
    if (nCount <= 0)
        return;
    CString line;
    ExpandTabs(pszChars, nOffset, nCount, line);
    const int nCharWidth = GetCharWidth();
    const char* pText = line.GetString();
    const int nBytes = line.GetLength();
    int nChars = 0;
    for (int i = 0; i < nBytes; ++i)
        nChars += StartsCharacter(pText[i]) ? 1 : 0;
    // A run starting right of the clip isn't drawn, yet the pen still moves below. The limit
    // counts from the pen, including cells scrolled out to the left, plus one for a cell cut by
    // the edge: 80 pixels at width 8 allow 11 characters.
    if (rcClip.right > ptOrigin.x)
    {
        // Every character takes one cell: the advance goes on its first byte.
        const int nMaxChars = (rcClip.right - ptOrigin.x) / nCharWidth + 1;
        std::vector<int> advances;
        advances.reserve(static_cast<size_t>(std::min(nBytes, nMaxChars * 4)));
        int nDrawn = 0;
        int nDrawBytes = 0;
        for (; nDrawBytes < nBytes; ++nDrawBytes)
        {
            if (StartsCharacter(pText[nDrawBytes]))
            {
                // Stops only at a first byte, so the last character drawn keeps all its bytes.
                if (nDrawn == nMaxChars)
                    break;
                ++nDrawn;
                advances.push_back(nCharWidth);
            }
            else
                advances.push_back(0);
        }
        // The array holds one advance per byte passed: a two-byte character in an 8-pixel cell
        // contributes 8 and 0.
        pDC->ExtTextOut(ptOrigin.x, ptOrigin.y, ETO_CLIPPED, &rcClip, pText, static_cast<UINT>(nDrawBytes),
                        advances.data());
    }
    // Advances by the whole run, drawn or not, since the next run and the fill right of the text
    // start from here.
    ptOrigin.x += nCharWidth * nChars;
}
