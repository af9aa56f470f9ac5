// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView's geometry — text positions and client pixels, the platform's
// caret, the selection and its repainting, scrolling by the scroll bars and to a position, the
// panes of a splitter kept in step, focus changes, the mouse cursor and the drag data.
#include "Editor/CCrystalTextView.h"

#include "Services/AMainFrameServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "core/WinMemory.h"
#include "ui/CSplitterWnd.h"
#include "ui/OleDragDrop.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstring>

namespace
{
// Orders positions as the text is read: the line decides first and x only breaks a tie. Equal
// positions give false in both directions.
bool Before(const CPoint& a, const CPoint& b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

// Tells the first byte of a UTF-8 character from the bytes that continue it. Continuation bytes
// have the bit form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them alone: in the pair C3 A9,
// C3 gives C0 and starts a character, A9 gives 80 and does not.
inline bool StartsCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// A caret row far outside any client area: the caret of a line scrolled out of sight.
constexpr int kCaretOutside = -32000;
} // namespace

// ---- Positions and pixels -------------------------------------------------------------------------

CPoint CCrystalTextView::TextToClient(const CPoint& point)
{
    // The text position counts bytes, while the screen counts columns with tabs expanded, hence
    // the conversion first. With column 10, a horizontal offset of 4, characters 8 pixels wide and
    // a margin of 20, x is (10 - 4) * 8 + 20 = 68. Nothing is clipped: a point scrolled out to the
    // left or above gives smaller or negative pixels.
    const int nColumn = CalculateActualOffset(point.y, point.x);
    return CPoint((nColumn - m_nOffsetChar) * GetCharWidth() + GetMarginWidth(),
                  (point.y - m_nTopLine) * GetLineHeight());
}

// Turns a pixel into a line and a wanted column, then walks the line from its start, adding up
// column widths until a character covers that column. The walk is needed because tabs and
// multi-byte characters break any fixed relation between byte index and column.
CPoint CCrystalTextView::ClientToText(const CPoint& point)
{
    const int nLineCount = GetLineCount();
    CPoint pt;
    pt.y = std::max(0, std::min(nLineCount - 1, point.y / GetLineHeight() + m_nTopLine));
    const int nWanted = std::max(0, (point.x - GetMarginWidth()) / GetCharWidth() + m_nOffsetChar);
    const int nLength = GetLineLength(pt.y);
    LPCTSTR pszChars = GetLineText(pt.y);
    const int nTabSize = GetTabSize();
    int nColumn = 0;
    for (int i = 0; i < nLength;)
    {
        // Takes in the continuation bytes, so that a multi-byte character counts as one column and
        // the result never points into its middle.
        int nNext = i + 1;
        while (nNext < nLength && !StartsCharacter(pszChars[nNext]))
            ++nNext;
        // A tab reaches to the next multiple of the tab size: with size 4, a tab at column 5 ends
        // at (5 / 4 + 1) * 4 = 8, and one at column 4 also ends at 8.
        const int nRight = pszChars[i] == '\t' ? (nColumn / nTabSize + 1) * nTabSize : nColumn + 1;
        // The character covers the columns from nColumn up to but not including nRight. A wanted
        // column 6 inside a tab from 5 to 8 therefore gives the index of the tab itself.
        if (nRight > nWanted)
        {
            pt.x = i;
            return pt;
        }
        nColumn = nRight;
        i = nNext;
    }
    // Right of the text, the result is the position behind the last character.
    pt.x = nLength;
    return pt;
}

void CCrystalTextView::AdjustTextPoint(CPoint& point)
{
    // Half a character to the right makes ClientToText, which rounds down, choose the nearer
    // character boundary. With 8-pixel characters a click 5 pixels into one becomes 13 and falls
    // to the next, while a click at 3 becomes 7 and stays.
    point.x += GetCharWidth() / 2;
}

BOOL CCrystalTextView::IsValidTextLine(const CPoint& point)
{
    return GetLineCount() > 0 && m_nTopLine >= 0 && m_nOffsetChar >= 0 && point.y >= 0 &&
           point.y < GetLineCount();
}

BOOL CCrystalTextView::IsValidTextPos(const CPoint& point)
{
    // x may equal the line length, since the caret can stand behind the last character.
    return IsValidTextLine(point) && point.x >= 0 && point.x <= GetLineLength(point.y);
}

void CCrystalTextView::ValidateTextPos(const CPoint& point)
{
    ASSERT(IsValidTextPos(point));
    (void)point;
}

// ---- Caret --------------------------------------------------------------------------------------

void CCrystalTextView::UpdateCaret()
{
    // Works the caret out afresh from the focus, the hidden flag, the cursor position and the
    // scroll offsets, so it has to be called after a change to one of them, not before.
    if (!GetSafeHwnd())
        return;
    // A buffer being refilled may have no lines for a moment.
    if (m_bFocused && !m_bCursorHidden && m_ptCursorPos.y < GetLineCount() &&
        CalculateActualOffset(m_ptCursorPos.y, m_ptCursorPos.x) >= m_nOffsetChar)
    {
        ::CreateCaret(m_hWnd, nullptr, 2, GetLineHeight());
        // CreateCaret replaces the former caret with a new hidden one, so a single ShowCaret is
        // enough however often HideCaret ran before.
        CPoint pt = TextToClient(m_ptCursorPos);
        // The condition above tests only the left edge, so rows out of view are handled here by
        // moving the caret away. At least one row counts as visible, which keeps the caret in a
        // view lower than one line.
        if (m_ptCursorPos.y < m_nTopLine || m_ptCursorPos.y >= m_nTopLine + std::max(1, GetVisibleLines()))
            pt.y = kCaretOutside;
        ::SetCaretPos(pt.x, pt.y);
        ::ShowCaret(m_hWnd);
    }
    else
        ::HideCaret(m_hWnd);
}

void CCrystalTextView::HideCursor()
{
    // A plain flag and not a counter: one ShowCursor undoes any number of HideCursor calls.
    m_bCursorHidden = TRUE;
    UpdateCaret();
}

void CCrystalTextView::ShowCursor()
{
    m_bCursorHidden = FALSE;
    UpdateCaret();
}

void CCrystalTextView::SetCursorPos(const CPoint& ptCursorPos)
{
    // Moves the cursor without scrolling to it or touching the selection; a caller that wants it
    // in view calls EnsureVisible as well.
    m_ptCursorPos = ptCursorPos;
    // Keeps the display column and not the byte index, so tabs before the cursor are counted at
    // their full width.
    m_nIdealCharPos = CalculateActualOffset(ptCursorPos.y, ptCursorPos.x);
    UpdateCaret();
}

// ---- Selection ----------------------------------------------------------------------------------

void CCrystalTextView::GetSelection(CPoint& ptStart, CPoint& ptEnd)
{
    NormalizeSelection();
    ptStart = m_ptDrawSelStart;
    ptEnd = m_ptDrawSelEnd;
}

void CCrystalTextView::NormalizeSelection()
{
    if (Before(m_ptSelEnd, m_ptSelStart))
    {
        m_ptDrawSelStart = m_ptSelEnd;
        m_ptDrawSelEnd = m_ptSelStart;
    }
    else
    {
        m_ptDrawSelStart = m_ptSelStart;
        m_ptDrawSelEnd = m_ptSelEnd;
    }
}

void CCrystalTextView::SetSelection(const CPoint& ptStart, const CPoint& ptEnd)
{
    if (ptStart != m_ptSelStart)
    {
        InvalidateLines(ptStart.y, ptEnd.y);
        InvalidateLines(m_ptSelStart.y, m_ptSelEnd.y);
    }
    else if (ptEnd != m_ptSelEnd)
        InvalidateLines(ptEnd.y, m_ptSelEnd.y);
    // A column selection spans every line between its corners; a change of the end moves the
    // rectangle's right edge on all of them.
    if (AMainFrameServices::IsColumnSelectionMode() && (ptStart != m_ptSelStart || ptEnd != m_ptSelEnd))
        InvalidateLines(std::min({ptStart.y, ptEnd.y, m_ptSelStart.y, m_ptSelEnd.y}),
                        std::max({ptStart.y, ptEnd.y, m_ptSelStart.y, m_ptSelEnd.y}));
    // Stored last, because the comparisons and repaints above need the old ends.
    m_ptSelStart = ptStart;
    m_ptSelEnd = ptEnd;
}

BOOL CCrystalTextView::IsSelection() const
{
    return m_ptSelStart != m_ptSelEnd;
}

// Reads the drawn pair as it stands, so NormalizeSelection has to run after the last change of the
// selection and before this call.
BOOL CCrystalTextView::IsInDrawnSelection(const CPoint& pt) const
{
    if (pt.y < m_ptDrawSelStart.y || pt.y > m_ptDrawSelEnd.y)
        return FALSE;
    // Lines strictly between the first and the last are selected whole, whatever their x.
    if (pt.y > m_ptDrawSelStart.y && pt.y < m_ptDrawSelEnd.y)
        return TRUE;
    // Over several lines, the last line counts up to the end's x and the first from the start's x
    // onwards.
    if (m_ptDrawSelStart.y < m_ptDrawSelEnd.y)
    {
        if (pt.y == m_ptDrawSelEnd.y)
            return pt.x < m_ptDrawSelEnd.x;
        return pt.x >= m_ptDrawSelStart.x;
    }
    // On a single line the end is excluded: from 2 to 5 covers 2, 3 and 4, and an empty selection
    // contains nothing.
    return pt.x >= m_ptDrawSelStart.x && pt.x < m_ptDrawSelEnd.x;
}

BOOL CCrystalTextView::IsInsideSelection(const CPoint& ptTextPos)
{
    NormalizeSelection();
    return IsInDrawnSelection(ptTextPos);
}

void CCrystalTextView::SelectAll()
{
    const int nLast = GetLineCount() - 1;
    if (nLast < 0)
        return;
    // The cursor goes to the end of the text along with the selection's end, but the view does not
    // scroll there.
    m_ptCursorPos = CPoint(GetLineLength(nLast), nLast);
    SetSelection(CPoint(0, 0), m_ptCursorPos);
    UpdateCaret();
}

// ---- Scrolling ----------------------------------------------------------------------------------

int CCrystalTextView::GetVisibleLines()
{
    // -1 means not measured yet; after the first call the number stays until the field is set back
    // to -1. Only whole lines count: a height of 100 with 16-pixel lines gives 6.
    if (m_nScreenLines == -1)
    {
        CRect rect;
        GetClientRect(&rect);
        m_nScreenLines = rect.Height() / GetLineHeight();
    }
    return m_nScreenLines;
}

int CCrystalTextView::GetVisibleColumns()
{
    if (m_nScreenChars == -1)
    {
        CRect rect;
        GetClientRect(&rect);
        // A window narrower than the margin gives 0 columns instead of a negative number.
        m_nScreenChars = std::max(0, rect.Width() - GetMarginWidth()) / GetCharWidth();
    }
    return m_nScreenChars;
}

void CCrystalTextView::ScrollToLine(int nNewTopLine, BOOL bNoSmoothScroll, BOOL bTrackScrollBar)
{
    // The target is not checked against the line count here; EnsureVisible and OnVScroll limit it
    // before they call.
    if (m_nTopLine == nNewTopLine)
        return;
    if (!GetSafeHwnd())
    {
        // Without a window only the number changes, and there is nothing to paint or track.
        m_nTopLine = nNewTopLine;
        return;
    }
    const int nLineHeight = GetLineHeight();
    const auto step = [&](int nTop)
    {
        const int nScrollLines = m_nTopLine - nTop;
        // Set before any painting, since the repaint draws from the new top line.
        m_nTopLine = nTop;
        // A jump beyond the view repaints it whole instead of moving pixels that all go.
        if (std::abs(nScrollLines) >= std::max(1, GetVisibleLines()) + 1)
            Invalidate(FALSE);
        else
            ScrollWindow(0, nScrollLines * nLineHeight);
        // Paints the uncovered strip at once, so each step of a smooth scroll shows and the next
        // step moves finished pixels.
        UpdateWindow();
        if (bTrackScrollBar)
            RecalcVertScrollBar(TRUE);
    };
    if (bNoSmoothScroll || !m_bSmoothScroll)
    {
        step(nNewTopLine);
        return;
    }
    // About six steps whatever the distance: 30 lines go in 5 steps of 6, 3 lines in 3 steps of 1.
    // The + 1 keeps the step from being 0, which would leave the loop below running forever, and
    // min and max there stop the last step at the target.
    const int nStep = std::abs(nNewTopLine - m_nTopLine) / 6 + 1;
    while (m_nTopLine != nNewTopLine)
    {
        if (m_nTopLine < nNewTopLine)
            step(std::min(nNewTopLine, m_nTopLine + nStep));
        else
            step(std::max(nNewTopLine, m_nTopLine - nStep));
    }
}

// The second parameter is ignored: sideways scrolling goes in one move.
void CCrystalTextView::ScrollToColumn(int nNewOffsetChar, BOOL, BOOL bTrackScrollBar)
{
    if (m_nOffsetChar == nNewOffsetChar)
        return;
    const int nScrollChars = m_nOffsetChar - nNewOffsetChar;
    m_nOffsetChar = nNewOffsetChar;
    if (!GetSafeHwnd())
        return;
    CRect rcScroll;
    GetClientRect(&rcScroll);
    // The rectangle serves both as the area moved and as the clip, so the margin at the left stays
    // where it is.
    rcScroll.left += GetMarginWidth();
    ScrollWindow(nScrollChars * GetCharWidth(), 0, &rcScroll, &rcScroll);
    UpdateWindow();
    if (bTrackScrollBar)
        RecalcHorzScrollBar(TRUE);
}

// Scrolls as little as possible in each direction, and passes a change on to the sibling panes
// only after this view has reached its new place, because they copy its offsets.
void CCrystalTextView::EnsureVisible(const CPoint& pt)
{
    const int nLineCount = GetLineCount();
    const int nVisibleLines = GetVisibleLines();
    int nNewTopLine = m_nTopLine;
    if (pt.y >= nNewTopLine + nVisibleLines)
        nNewTopLine = pt.y - nVisibleLines + 1;
    if (pt.y < nNewTopLine)
        nNewTopLine = pt.y;
    nNewTopLine = std::max(0, std::min(nNewTopLine, nLineCount - 1));
    if (nNewTopLine != m_nTopLine)
    {
        ScrollToLine(nNewTopLine, FALSE, TRUE);
        SyncSiblingScroll(TRUE);
    }

    const int nColumn = CalculateActualOffset(pt.y, pt.x);
    // Has to come before GetScrollWidth below, whose result limits the new offset.
    GetLineDisplayLength(pt.y); // the position's line counts among the measured ones
    const int nVisibleColumns = GetVisibleColumns();
    int nNewOffset = m_nOffsetChar;
    // The caret may stand right behind the last visible column: with 80 columns and offset 0,
    // column 80 does not scroll, and column 85 gives offset 5.
    if (nColumn > nNewOffset + nVisibleColumns)
        nNewOffset = nColumn - nVisibleColumns;
    if (nColumn < nNewOffset)
        nNewOffset = nColumn;
    nNewOffset = std::max(0, std::min(nNewOffset, GetScrollWidth() - 1));
    if (nNewOffset != m_nOffsetChar)
    {
        ScrollToColumn(nNewOffset, FALSE, TRUE);
        UpdateCaret();
        SyncSiblingScroll(FALSE);
    }
}

void CCrystalTextView::RecalcVertScrollBar(BOOL bPositionOnly)
{
    if (!GetSafeHwnd())
        return;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    if (bPositionOnly)
    {
        si.fMask = SIF_POS;
        si.nPos = m_nTopLine;
    }
    else
    {
        const int nLineCount = GetLineCount();
        // Once all lines fit, a top line above 0 would leave the first lines hidden for no reason,
        // so the view goes back to the start.
        if (GetVisibleLines() >= nLineCount && m_nTopLine > 0)
        {
            m_nTopLine = 0;
            Invalidate(FALSE);
            UpdateCaret();
        }
        // SIF_DISABLENOSCROLL greys out a bar that is not needed instead of removing it, so the
        // client area keeps its width.
        si.fMask = SIF_DISABLENOSCROLL | SIF_PAGE | SIF_POS | SIF_RANGE;
        si.nMin = 0;
        // The range includes its last value. With 100 lines and a page of 20 the system stops the
        // thumb at 99 - 20 + 1 = 80, though the arrows can take m_nTopLine on to 99.
        si.nMax = nLineCount - 1;
        si.nPage = static_cast<UINT>(std::max(0, GetVisibleLines()));
        si.nPos = m_nTopLine;
    }
    SetScrollInfo(SB_VERT, &si);
}

void CCrystalTextView::RecalcHorzScrollBar(BOOL bPositionOnly)
{
    if (!GetSafeHwnd())
        return;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    if (bPositionOnly)
    {
        si.fMask = SIF_POS;
        si.nPos = m_nOffsetChar;
    }
    else
    {
        const int nMaxWidth = GetScrollWidth();
        if (GetVisibleColumns() >= nMaxWidth && m_nOffsetChar > 0)
        {
            m_nOffsetChar = 0;
            Invalidate(FALSE);
            UpdateCaret();
        }
        si.fMask = SIF_DISABLENOSCROLL | SIF_PAGE | SIF_POS | SIF_RANGE;
        si.nMin = 0;
        // An empty width gives a range of 0 to 0 instead of an end of -1.
        si.nMax = std::max(0, nMaxWidth - 1);
        si.nPage = static_cast<UINT>(std::max(0, GetVisibleColumns()));
        si.nPos = m_nOffsetChar;
    }
    SetScrollInfo(SB_HORZ, &si);
}

void CCrystalTextView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    AView::OnVScroll(nSBCode, nPos, pScrollBar);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    // The thumb position is taken from here and not from nPos, which the scroll message carries in
    // 16 bits only, too few for a text of more than 65535 lines.
    GetScrollInfo(SB_VERT, &si, SIF_ALL);
    const int nPage = static_cast<int>(si.nPage);
    int nNewTop;
    BOOL bNoSmooth = TRUE;
    switch (nSBCode)
    {
    case SB_LINEUP:
        nNewTop = m_nTopLine - 1;
        break;
    case SB_LINEDOWN:
        nNewTop = m_nTopLine + 1;
        break;
    case SB_PAGEUP:
        nNewTop = m_nTopLine - nPage + 1;
        bNoSmooth = FALSE;
        break;
    case SB_PAGEDOWN:
        nNewTop = m_nTopLine + nPage - 1;
        bNoSmooth = FALSE;
        break;
    case SB_TOP:
        nNewTop = 0;
        bNoSmooth = FALSE;
        break;
    case SB_BOTTOM:
        nNewTop = GetLineCount() - GetVisibleLines() + 1;
        bNoSmooth = FALSE;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nNewTop = si.nTrackPos;
        break;
    default:
        return;
    }
    // One limit for all cases: a line up from the top gives -1 and becomes 0.
    nNewTop = std::max(0, std::min(nNewTop, GetLineCount() - 1));
    ScrollToLine(nNewTop, bNoSmooth, TRUE);
}

void CCrystalTextView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    AView::OnHScroll(nSBCode, nPos, pScrollBar);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    GetScrollInfo(SB_HORZ, &si, SIF_ALL);
    const int nPage = static_cast<int>(si.nPage);
    const int nMaxWidth = GetScrollWidth();
    int nNewOffset;
    switch (nSBCode)
    {
    // The vertical codes serve here too, as SB_LINEUP, SB_TOP and the others have the same values
    // as SB_LINELEFT, SB_LEFT and their counterparts.
    case SB_LINEUP:
        nNewOffset = m_nOffsetChar - 1;
        break;
    case SB_LINEDOWN:
        nNewOffset = m_nOffsetChar + 1;
        break;
    case SB_PAGEUP:
        nNewOffset = m_nOffsetChar - nPage + 1;
        break;
    case SB_PAGEDOWN:
        nNewOffset = m_nOffsetChar + nPage - 1;
        break;
    case SB_TOP:
        nNewOffset = 0;
        break;
    case SB_BOTTOM:
        nNewOffset = nMaxWidth - GetVisibleColumns() + 1;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nNewOffset = si.nTrackPos;
        break;
    default:
        return;
    }
    nNewOffset = std::max(0, std::min(nNewOffset, nMaxWidth - 1));
    ScrollToColumn(nNewOffset, TRUE, TRUE);
    UpdateCaret();
}

// ---- Splitter panes -----------------------------------------------------------------------------

CCrystalTextView* CCrystalTextView::GetSiblingView(int nRow, int nCol)
{
    // Gives null when the parent is no splitter, when the place lies outside its rows and columns,
    // or when the pane there is another kind of window.
    auto* pSplitter = dynamic_cast<CSplitterWnd*>(GetParent());
    if (pSplitter == nullptr || nRow < 0 || nCol < 0 || nRow >= pSplitter->GetRowCount() ||
        nCol >= pSplitter->GetColumnCount())
        return nullptr;
    return dynamic_cast<CCrystalTextView*>(pSplitter->GetPane(nRow, nCol));
}

void CCrystalTextView::SyncSiblingScroll(BOOL bSameRow)
{
    auto* pSplitter = dynamic_cast<CSplitterWnd*>(GetParent());
    if (pSplitter == nullptr)
        return;
    // A splitter numbers its panes as first id + row * 16 + column, so a difference of 18 is row
    // 1, column 2.
    const int nId = GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
    const int nRow = nId / 16;
    const int nCol = nId % 16;
    // Panes side by side share the top line, and panes above each other share the horizontal
    // offset.
    if (bSameRow)
    {
        for (int nOther = 0; nOther < pSplitter->GetColumnCount(); ++nOther)
        {
            CCrystalTextView* pSibling = nOther != nCol ? GetSiblingView(nRow, nOther) : nullptr;
            if (pSibling)
                pSibling->OnSiblingScrolled(this, TRUE);
        }
    }
    else
    {
        for (int nOther = 0; nOther < pSplitter->GetRowCount(); ++nOther)
        {
            CCrystalTextView* pSibling = nOther != nRow ? GetSiblingView(nOther, nCol) : nullptr;
            if (pSibling)
                pSibling->OnSiblingScrolled(this, FALSE);
        }
    }
}

void CCrystalTextView::OnSiblingScrolled(CCrystalTextView* pSource, BOOL bSameRow)
{
    if (pSource == this || pSource == nullptr)
        return;
    if (bSameRow)
    {
        if (pSource->m_nTopLine != m_nTopLine)
        {
            // Follows without tracking the scroll bar and without calling SyncSiblingScroll, so
            // the panes do not keep notifying each other.
            ScrollToLine(pSource->m_nTopLine, TRUE, FALSE);
            UpdateCaret();
        }
    }
    else if (pSource->m_nOffsetChar != m_nOffsetChar)
    {
        ScrollToColumn(pSource->m_nOffsetChar, TRUE, FALSE);
        UpdateCaret();
    }
}

// ---- Focus and cursor ---------------------------------------------------------------------------

void CCrystalTextView::OnSetFocus(CWnd* pOldWnd)
{
    AView::OnSetFocus(pOldWnd);
    // Set before UpdateCaret, which shows the caret only in a focused view.
    m_bFocused = TRUE;
    if (m_ptSelStart != m_ptSelEnd)
        InvalidateLines(m_ptSelStart.y, m_ptSelEnd.y);
    UpdateCaret();
}

void CCrystalTextView::OnKillFocus(CWnd* pNewWnd)
{
    AView::OnKillFocus(pNewWnd);
    m_bFocused = FALSE;
    UpdateCaret();
    // The selection is drawn as unselected from now on: its lines repaint.
    if (m_ptSelStart != m_ptSelEnd)
        InvalidateLines(m_ptSelStart.y, m_ptSelEnd.y);
    if (m_bDragSelection)
        EndMouseSelection();
}

BOOL CCrystalTextView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT)
        return AView::OnSetCursor(pWnd, nHitTest, message);
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    // The margin is tested before the text, because ClientToText would give a text position for it
    // as well.
    if (pt.x < GetMarginWidth())
    {
        AUtilBase().SetResourceCursor(kMarginCursor);
        return TRUE;
    }
    const CPoint ptText = ClientToText(pt);
    NormalizeSelection();
    // The arrow marks text that can be dragged; with dragging disabled the beam stays over the
    // selection too.
    if (IsInDrawnSelection(ptText) && !m_bDisableDragAndDrop)
    {
        AUtilBase().SetCursor(m_bRunning ? IDC_APPSTARTING : IDC_ARROW);
        return TRUE;
    }
    AUtilBase().SetCursor(IDC_IBEAM);
    return TRUE;
}

// ---- Drag source --------------------------------------------------------------------------------

HGLOBAL CCrystalTextView::CreateDragData()
{
    // The range has to be in text order before it is compared and read. The caller receives the
    // memory handle, or null for an empty selection or a failed allocation.
    NormalizeSelection();
    if (m_ptDrawSelStart == m_ptDrawSelEnd)
        return nullptr;
    CString text;
    GetTextRange(m_ptDrawSelStart, m_ptDrawSelEnd, text);
    // One byte more than the text, for the terminating zero that the copy below includes.
    HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<SIZE_T>(text.GetLength()) + 1);
    if (hData == nullptr)
        return nullptr;
    char* pszData = static_cast<char*>(::GlobalLock(hData));
    std::memcpy(pszData, text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
    ::GlobalUnlock(hData);
    // The range is remembered only once the data exists, so a failed attempt leaves the former one
    // in place.
    m_ptDraggedTextBegin = m_ptDrawSelStart;
    m_ptDraggedTextEnd = m_ptDrawSelEnd;
    return hData;
}

DWORD CCrystalTextView::GetDragEffects()
{
    // Only copying is offered, so a finished drag never has to remove the source text, and
    // OnDragFinished checks just that.
    return DROPEFFECT_COPY;
}

void CCrystalTextView::OnDragFinished(DWORD dwEffect)
{
    ASSERT(dwEffect == DROPEFFECT_COPY);
    (void)dwEffect;
}
