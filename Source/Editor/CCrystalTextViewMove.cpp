// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView's keyboard side — the caret movement operations (by character,
// word, line, page and text, with the ideal column and the anchor), scrolling by one line or
// column, going to a line, the key pre-translation through accelerator table 22901 and the
// movement, copy, select-all and column-selection commands.
//
// The caret steps over whole UTF-8 characters. Word moves classify bytes: ASCII letters, digits
// and "_" are word characters, ASCII white space is blank, and every byte from 0x80 up is a word
// character, so a word in any script stays whole and no move stops inside a character.
#include "Editor/CCrystalTextView.h"

#include "Windows/AView.h"
#include "Services/AMainFrameServices.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "core/CCmdUI.h"
#include "core/Utf8.h"
#include "ui/WinAccel.h"

#include <algorithm>
#include <cctype>

namespace
{
// Turns editor commands into caret moves and scrolling. A command handler calls a Move method with
// FALSE for a plain move or TRUE to extend the selection; the method works out a new m_ptCursorPos
// and normally ends in FinishMove, which shows the caret and rebuilds the selection from the
// anchor. Successive vertical moves share m_nIdealCharPos, the column they aim at. The scroll
// methods shift the top line or first column and write no caret position themselves. Positions are
// zero-based: y is the line, x a byte index into its UTF-8 text.
bool IsWordByte(char c)
{
    // The cast comes first because a plain char may be negative, which std::isalnum does not
    // accept. The 0x80 test then keeps non-ASCII bytes away from the locale-dependent call.
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || std::isalnum(b) || b == '_';
}

bool IsBlankByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // The range test matters in locales where isspace accepts high values: 0xA0, for one, can be a
    // continuation byte, and treating it as blank would cut a character in two.
    return b < 0x80 && std::isspace(b);
}

// The start of the character that holds byte nIndex of the line (nIndex itself on a boundary).
int CharacterStart(LPCTSTR pszChars, int nLength, int nIndex)
{
    // Clamping lets callers pass an index beyond either end of the line.
    nIndex = std::max(0, std::min(nIndex, nLength));
    // Continuation bytes have the form 10xxxxxx. For "é" (C3 A9), index 1 holds A9, and A9 & C0 is
    // 80, so the index steps back to 0. An index equal to nLength is already a boundary, and the
    // byte there is not read.
    while (nIndex > 0 && nIndex < nLength && (static_cast<unsigned char>(pszChars[nIndex]) & 0xC0) == 0x80)
        --nIndex;
    return nIndex;
}
} // namespace

// ---- Finishing a move ---------------------------------------------------------------------------

void CCrystalTextView::FinishMove(BOOL bSelect)
{
    // Takes the column from the caret's new place, so a horizontal move gives later vertical moves
    // a new target. MoveUp and MoveDown have to put their own value back after this call.
    m_nIdealCharPos = CalculateActualOffset(m_ptCursorPos.y, m_ptCursorPos.x);
    EnsureVisible(m_ptCursorPos);
    UpdateCaret();
    // A plain move brings the anchor along, which makes the selection below empty. An extending
    // move leaves the anchor where it was, so the selection runs from there to the caret, in
    // either direction. The anchor must be settled before SetSelection reads it.
    if (!bSelect)
        m_ptAnchor = m_ptCursorPos;
    SetSelection(m_ptAnchor, m_ptCursorPos);
}

// ---- Characters and words -----------------------------------------------------------------------

void CCrystalTextView::MoveLeft(BOOL bSelect)
{
    NormalizeSelection();
    // A plain move with a selection just collapses it to its near edge, without stepping a
    // character: with bytes 3 to 7 selected on a line, Left puts the caret at 3 and MoveRight puts
    // it at 7.
    if (m_ptDrawSelStart != m_ptDrawSelEnd && !bSelect)
        m_ptCursorPos = m_ptDrawSelStart;
    else if (m_ptCursorPos.x == 0)
    {
        if (m_ptCursorPos.y > 0)
        {
            --m_ptCursorPos.y;
            m_ptCursorPos.x = GetLineLength(m_ptCursorPos.y);
        }
    }
    else
        m_ptCursorPos.x =
            AfxUtf8PrevChar(GetLineText(m_ptCursorPos.y), GetLineLength(m_ptCursorPos.y), m_ptCursorPos.x);
    FinishMove(bSelect);
}

void CCrystalTextView::MoveRight(BOOL bSelect)
{
    NormalizeSelection();
    if (m_ptDrawSelStart != m_ptDrawSelEnd && !bSelect)
        m_ptCursorPos = m_ptDrawSelEnd;
    else
    {
        const int nLength = GetLineLength(m_ptCursorPos.y);
        // At the end of a line the step goes to the start of the next one. On the last line the
        // caret stays, but FinishMove still runs and a plain move still resets the anchor.
        if (m_ptCursorPos.x >= nLength)
        {
            if (m_ptCursorPos.y < GetLineCount() - 1)
            {
                ++m_ptCursorPos.y;
                m_ptCursorPos.x = 0;
            }
        }
        else
            m_ptCursorPos.x = AfxUtf8NextChar(GetLineText(m_ptCursorPos.y), nLength, m_ptCursorPos.x);
    }
    FinishMove(bSelect);
}

void CCrystalTextView::MoveWordLeft(BOOL bSelect)
{
    NormalizeSelection();
    if (m_ptDrawSelStart != m_ptDrawSelEnd && !bSelect)
    {
        // With a selection and no extending, MoveLeft does the collapse to the selection's start;
        // no word is skipped.
        MoveLeft(bSelect);
        return;
    }
    // Works on a copy, so the early return at the start of the text leaves caret and selection
    // untouched.
    CPoint pt = m_ptCursorPos;
    if (pt.x == 0)
    {
        if (pt.y == 0)
            return;
        --pt.y;
        pt.x = GetLineLength(pt.y);
    }
    LPCTSTR pszChars = GetLineText(pt.y);
    int nPos = pt.x;
    // Blanks before the caret go first, then one run of the same class, word or punctuation. In
    // "foo, bar" with the caret at 5, the blank takes it to 4 and the comma to 3; the next call
    // goes from 3 to 0. If only blanks precede the caret, it stops at 0 and does not go on to the
    // line above.
    while (nPos > 0 && IsBlankByte(pszChars[nPos - 1]))
        --nPos;
    if (nPos > 0)
    {
        if (IsWordByte(pszChars[nPos - 1]))
        {
            while (nPos > 0 && IsWordByte(pszChars[nPos - 1]))
                --nPos;
        }
        else
        {
            while (nPos > 0 && !IsWordByte(pszChars[nPos - 1]) && !IsBlankByte(pszChars[nPos - 1]))
                --nPos;
        }
    }
    m_ptCursorPos = CPoint(nPos, pt.y);
    FinishMove(bSelect);
}

void CCrystalTextView::MoveWordRight(BOOL bSelect)
{
    NormalizeSelection();
    if (m_ptDrawSelStart != m_ptDrawSelEnd && !bSelect)
    {
        MoveRight(bSelect);
        return;
    }
    CPoint pt = m_ptCursorPos;
    if (pt.x >= GetLineLength(pt.y))
    {
        if (pt.y >= GetLineCount() - 1)
            return;
        ++pt.y;
        pt.x = 0;
    }
    const int nLength = GetLineLength(pt.y);
    // True only after stepping onto an empty next line. m_ptCursorPos is still at the end of the
    // old line, since only pt has moved, so MoveRight lands on the start of the empty one.
    if (pt.x >= nLength)
    {
        MoveRight(bSelect);
        return;
    }
    LPCTSTR pszChars = GetLineText(pt.y);
    int nPos = pt.x;
    // Mirrors MoveWordLeft in the other order: the run under the caret first, then the blanks
    // after it, so the caret lands where the next run starts. In "foo, bar" it goes from 0 to 3,
    // then over the comma and the blank to 5. If it starts on a blank, neither run loop advances
    // and just the blanks are skipped.
    if (IsWordByte(pszChars[nPos]))
    {
        while (nPos < nLength && IsWordByte(pszChars[nPos]))
            ++nPos;
    }
    else
    {
        while (nPos < nLength && !IsWordByte(pszChars[nPos]) && !IsBlankByte(pszChars[nPos]))
            ++nPos;
    }
    while (nPos < nLength && IsBlankByte(pszChars[nPos]))
        ++nPos;
    m_ptCursorPos = CPoint(nPos, pt.y);
    FinishMove(bSelect);
}

CPoint CCrystalTextView::WordEndFrom(const CPoint& pt)
{
    const int nLength = GetLineLength(pt.y);
    LPCTSTR pszChars = GetLineText(pt.y);
    // Clamps x but not y, so the caller must pass a valid line. If the byte at the position is no
    // word byte, the clamped position itself comes back.
    int nPos = std::max(0, std::min(pt.x, nLength));
    while (nPos < nLength && IsWordByte(pszChars[nPos]))
        ++nPos;
    return CPoint(nPos, pt.y);
}

CPoint CCrystalTextView::WordStartFrom(const CPoint& pt)
{
    const int nLength = GetLineLength(pt.y);
    LPCTSTR pszChars = GetLineText(pt.y);
    int nPos = std::max(0, std::min(pt.x, nLength));
    // Looks at the byte before the position, so a position just behind a word still finds its
    // start: in "ab cd", x = 2 gives 0, while WordEndFrom leaves 2 as it is.
    while (nPos > 0 && IsWordByte(pszChars[nPos - 1]))
        --nPos;
    return CPoint(nPos, pt.y);
}

// ---- Lines, pages and the whole text ------------------------------------------------------------

void CCrystalTextView::MoveUp(BOOL bSelect)
{
    NormalizeSelection();
    if (m_ptDrawSelStart != m_ptDrawSelEnd && !bSelect)
        m_ptCursorPos = m_ptDrawSelStart;
    if (m_ptCursorPos.y > 0)
    {
        // -1 means that no column is set yet, so the current one becomes the target. Aiming at
        // column 20 across a line of 5 characters, the caret stops at that line's end, and on the
        // next long line it returns to column 20.
        if (m_nIdealCharPos == -1)
            m_nIdealCharPos = CalculateActualOffset(m_ptCursorPos.y, m_ptCursorPos.x);
        --m_ptCursorPos.y;
        m_ptCursorPos.x =
            std::min(ColumnToCharIndex(m_ptCursorPos.y, m_nIdealCharPos), GetLineLength(m_ptCursorPos.y));
    }
    // A vertical move keeps the column it aims at.
    const int nIdeal = m_nIdealCharPos;
    // FinishMove recomputes the ideal column from the caret, which a short line may have pulled
    // left. Without the saved copy the target would shrink to that line's length.
    FinishMove(bSelect);
    m_nIdealCharPos = nIdeal;
}

void CCrystalTextView::MoveDown(BOOL bSelect)
{
    NormalizeSelection();
    if (m_ptDrawSelStart != m_ptDrawSelEnd && !bSelect)
        m_ptCursorPos = m_ptDrawSelEnd;
    // After a collapse the caret moves on from the selection's end, so Down leaves from its last
    // line, as Up leaves from its first.
    if (m_ptCursorPos.y < GetLineCount() - 1)
    {
        if (m_nIdealCharPos == -1)
            m_nIdealCharPos = CalculateActualOffset(m_ptCursorPos.y, m_ptCursorPos.x);
        ++m_ptCursorPos.y;
        m_ptCursorPos.x =
            std::min(ColumnToCharIndex(m_ptCursorPos.y, m_nIdealCharPos), GetLineLength(m_ptCursorPos.y));
    }
    const int nIdeal = m_nIdealCharPos;
    FinishMove(bSelect);
    m_nIdealCharPos = nIdeal;
}

void CCrystalTextView::MoveHome(BOOL bSelect)
{
    const int nLength = GetLineLength(m_ptCursorPos.y);
    LPCTSTR pszChars = GetLineText(m_ptCursorPos.y);
    int nHome = 0;
    while (nHome < nLength && IsBlankByte(pszChars[nHome]))
        ++nHome;
    // Toggles between the first non-blank byte and the line start. With four leading blanks and
    // the caret at 7, Home goes to 4, then to 0, then to 4 again. A line that is empty or all
    // blank has no text to stop at and gives 0.
    m_ptCursorPos.x = nHome == nLength || m_ptCursorPos.x == nHome ? 0 : nHome;
    FinishMove(bSelect);
}

void CCrystalTextView::MoveEnd(BOOL bSelect)
{
    m_ptCursorPos.x = GetLineLength(m_ptCursorPos.y);
    FinishMove(bSelect);
}

void CCrystalTextView::MovePageUp(BOOL bSelect)
{
    // A view of one line still pages by a line.
    const int nPage = std::max(1, GetVisibleLines() - 1);
    const int nNewTopLine = std::max(0, m_nTopLine - nPage);
    if (nNewTopLine != m_nTopLine)
    {
        ScrollToLine(nNewTopLine, FALSE, TRUE);
        SyncSiblingScroll(TRUE);
    }
    m_ptCursorPos.y = std::max(0, m_ptCursorPos.y - nPage);
    const int nLength = GetLineLength(m_ptCursorPos.y);
    // The byte index is carried over to another line, where it may exceed the length or fall
    // inside a multi-byte character; both are corrected. Unlike MoveUp, this move lets FinishMove
    // reset the ideal column.
    m_ptCursorPos.x =
        CharacterStart(GetLineText(m_ptCursorPos.y), nLength, std::min(m_ptCursorPos.x, nLength));
    FinishMove(bSelect);
}

void CCrystalTextView::MovePageDown(BOOL bSelect)
{
    const int nLast = GetLineCount() - 1;
    const int nPage = std::max(1, GetVisibleLines() - 1);
    // The limit is the last line itself, so paging may leave that line alone at the top of the
    // view.
    const int nNewTopLine = std::min(nLast, m_nTopLine + nPage);
    if (nNewTopLine != m_nTopLine)
    {
        ScrollToLine(nNewTopLine, FALSE, TRUE);
        SyncSiblingScroll(TRUE);
    }
    m_ptCursorPos.y = std::min(nLast, m_ptCursorPos.y + nPage);
    const int nLength = GetLineLength(m_ptCursorPos.y);
    m_ptCursorPos.x =
        CharacterStart(GetLineText(m_ptCursorPos.y), nLength, std::min(m_ptCursorPos.x, nLength));
    FinishMove(bSelect);
}

void CCrystalTextView::MoveTextStart(BOOL bSelect)
{
    m_ptCursorPos = CPoint(0, 0);
    FinishMove(bSelect);
}

void CCrystalTextView::MoveTextEnd(BOOL bSelect)
{
    m_ptCursorPos.y = GetLineCount() - 1;
    m_ptCursorPos.x = GetLineLength(m_ptCursorPos.y);
    FinishMove(bSelect);
}

// ---- Scrolling by one ---------------------------------------------------------------------------

void CCrystalTextView::ScrollLineUp()
{
    if (m_nTopLine > 0)
    {
        // The caret keeps its place in the text; UpdateCaret must follow because its place on the
        // screen has changed.
        ScrollToLine(m_nTopLine - 1, TRUE, TRUE);
        SyncSiblingScroll(TRUE);
        UpdateCaret();
    }
}

void CCrystalTextView::ScrollLineDown()
{
    if (m_nTopLine < GetLineCount() - 1)
    {
        ScrollToLine(m_nTopLine + 1, TRUE, TRUE);
        SyncSiblingScroll(TRUE);
        UpdateCaret();
    }
}

void CCrystalTextView::ScrollColumnLeft()
{
    if (m_nOffsetChar > 0)
    {
        ScrollToColumn(m_nOffsetChar - 1, TRUE, TRUE);
        UpdateCaret();
    }
}

void CCrystalTextView::ScrollColumnRight()
{
    // Keeps the first visible column below the scroll width. Unlike line scrolling, this does not
    // call SyncSiblingScroll.
    if (m_nOffsetChar < GetScrollWidth() - 1)
    {
        ScrollToColumn(m_nOffsetChar + 1, TRUE, TRUE);
        UpdateCaret();
    }
}

// ---- Going to a line ----------------------------------------------------------------------------

int CCrystalTextView::GoToLine(int nLine)
{
    // GoToPosition corrects nLine by reference, so the result is the line actually reached: asking
    // for 50 in a text of 10 lines returns 9. A negative line comes back unchanged and moves
    // nothing.
    int nChar = 0;
    GoToPosition(nLine, nChar);
    return nLine;
}

void CCrystalTextView::GoToPosition(int& nLine, int& nChar)
{
    const int nCount = GetLineCount();
    if (nLine >= nCount)
        nLine = nCount - 1;
    // A character index outside the line falls back to the line start rather than to its end. The
    // nLine test comes first because GetLineLength needs a valid line.
    if (nLine >= 0 && (nChar < 0 || nChar > GetLineLength(nLine)))
        nChar = 0;
    if (nLine < 0 || nChar < 0)
        return;
    const CPoint pt(CharacterStart(GetLineText(nLine), GetLineLength(nLine), nChar), nLine);
    // Reports the adjusted index, which may be lower than the one asked for if that fell inside a
    // character.
    nChar = pt.x;
    SetCursorPos(pt);
    SetSelection(pt, pt);
    SetAnchor(pt);
    EnsureVisible(pt);
}

// ---- Keyboard -----------------------------------------------------------------------------------

BOOL CCrystalTextView::PreTranslateMessage(MSG* pMsg)
{
    if (ViewBase::ProcessAdaptorKey(pMsg))
        return TRUE;
    // Recorded before the accelerator lookup, so keys that become commands count too; keys
    // consumed by ProcessAdaptorKey do not.
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)
        m_bKeyPressed = TRUE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
    {
        // A translated key has already been sent as a command. Returning TRUE keeps it from being
        // dispatched again as ordinary input.
        if (m_hAccel && ::TranslateAccelerator(m_hWnd, m_hAccel, pMsg))
            return TRUE;
        // The script hot keys have seen the key already.
        return CView::PreTranslateMessage(pMsg);
    }
    return AView::PreTranslateMessage(pMsg);
}

// ---- Commands -----------------------------------------------------------------------------------

void CCrystalTextView::OnCharLeft()
{
    MoveLeft(FALSE);
}
void CCrystalTextView::OnExtCharLeft()
{
    MoveLeft(TRUE);
}
void CCrystalTextView::OnCharRight()
{
    MoveRight(FALSE);
}
void CCrystalTextView::OnExtCharRight()
{
    MoveRight(TRUE);
}
void CCrystalTextView::OnWordLeft()
{
    MoveWordLeft(FALSE);
}
void CCrystalTextView::OnExtWordLeft()
{
    MoveWordLeft(TRUE);
}
void CCrystalTextView::OnWordRight()
{
    MoveWordRight(FALSE);
}
void CCrystalTextView::OnExtWordRight()
{
    MoveWordRight(TRUE);
}
void CCrystalTextView::OnLineUp()
{
    MoveUp(FALSE);
}
void CCrystalTextView::OnExtLineUp()
{
    MoveUp(TRUE);
}
void CCrystalTextView::OnLineDown()
{
    MoveDown(FALSE);
}
void CCrystalTextView::OnExtLineDown()
{
    MoveDown(TRUE);
}
void CCrystalTextView::OnScrollUp()
{
    ScrollLineUp();
}
void CCrystalTextView::OnScrollDown()
{
    ScrollLineDown();
}
void CCrystalTextView::OnPageUp()
{
    MovePageUp(FALSE);
}
void CCrystalTextView::OnExtPageUp()
{
    MovePageUp(TRUE);
}
void CCrystalTextView::OnPageDown()
{
    MovePageDown(FALSE);
}
void CCrystalTextView::OnExtPageDown()
{
    MovePageDown(TRUE);
}
void CCrystalTextView::OnLineEnd()
{
    MoveEnd(FALSE);
}
void CCrystalTextView::OnExtLineEnd()
{
    MoveEnd(TRUE);
}
void CCrystalTextView::OnHome()
{
    MoveHome(FALSE);
}
void CCrystalTextView::OnExtHome()
{
    MoveHome(TRUE);
}
void CCrystalTextView::OnTextBegin()
{
    MoveTextStart(FALSE);
}
void CCrystalTextView::OnExtTextBegin()
{
    MoveTextStart(TRUE);
}
void CCrystalTextView::OnTextEnd()
{
    MoveTextEnd(FALSE);
}
void CCrystalTextView::OnExtTextEnd()
{
    MoveTextEnd(TRUE);
}

void CCrystalTextView::OnEditCopy()
{
    CopySelection();
}

void CCrystalTextView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsSelection());
}

void CCrystalTextView::OnEditSelectAll()
{
    SelectAll();
}

void CCrystalTextView::OnUpdateEditSelectAll(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CCrystalTextView::OnToggleColumnSelection()
{
    // The mode is held by AMainFrameServices rather than by this view, so the check mark below
    // reads it from there as well.
    AMainFrameServices::SetColumnSelectionMode(!AMainFrameServices::IsColumnSelectionMode());
    // The selection is drawn the other way now.
    if (IsSelection())
        InvalidateLines(m_ptSelStart.y, m_ptSelEnd.y);
}

void CCrystalTextView::OnUpdateToggleColumnSelection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(AMainFrameServices::IsColumnSelectionMode() ? 1 : 0);
}
