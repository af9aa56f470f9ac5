// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView's line commands — select line, word and a typed part, delete the
// line or its part before or after the caret, remove trailing white space, go to a line, the
// caret position in status pane 282 — and the bookmarks: ten numbered ones (line flags 0x1 to
// 0x200, one line each) and plain ones (0x80000) walked forwards and backwards with wrap.
// Flags live in the buffer, so every view of the buffer shares them.
#include "Editor/CCrystalTextView.h"

#include "Windows/AStatusBar.h"
#include "Services/ATarvikAppServices.h"
#include "Dialogs/AMessage.h"
#include "Dialogs/ASelectPartsDlg.h"
#include "Editor/AGotoLineDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "core/CCmdUI.h"
#include "core/Utf8.h"
#include "ui/CWaitCursor.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace
{
constexpr DWORD kPlainBookmark = CCrystalTextView::LF_BOOKMARK;

// OnSelectWord breaks on these two characters only, so punctuation belongs to the word: in "a
// foo.bar(1)" a caret inside foo selects all of foo.bar(1).
bool IsBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// A typed number as the select-parts dialog's fields hold it: decimal, anything else 0.
int PartNumber(const CString& text)
{
    // strtol stops at the first character that is no digit, so "12abc" gives 12 and an empty field
    // gives 0.
    return static_cast<int>(std::strtol(text.GetString(), nullptr, 10));
}

// The icon, caption, message and cancel question of the trailing-blank removal's window.
constexpr UINT kDeleteSpacingIcon = 5309;
constexpr UINT kDeleteSpacingCaption = 1703;
constexpr UINT kDeleteSpacingMessage = 1704;
constexpr UINT kDeleteSpacingQuestion = 1705;

} // namespace

// ---- Going to a line ----------------------------------------------------------------------------

void CCrystalTextView::GoToLineStart(int nLine)
{
    // The same point goes to the caret, both selection ends and the anchor, so that no earlier
    // selection or anchor survives the jump. nLine counts from 0 and is not limited here.
    const CPoint pt(0, nLine);
    SetCursorPos(pt);
    SetSelection(pt, pt);
    SetAnchor(pt);
    EnsureVisible(pt);
}

void CCrystalTextView::OnGoToLine()
{
    AGotoLineDlg dlg(this);
    // The number is taken from the view's own m_nGoToLine, not from dlg, so it has to be up to
    // date when DoModal returns IDOK. Any other result leaves the caret where it is.
    if (dlg.DoModal() == IDOK)
        GoToLine(m_nGoToLine);
}

// The caret's x counts bytes, the pane counts characters, both shown from 1. Behind a single
// two-byte UTF-8 character x is 2, the count is 1 and the pane reads "Pos 2".
CString CCrystalTextView::FormatCaretPosition()
{
    int nChars = m_ptCursorPos.x;
    // The smaller of caret and line length keeps the count inside the line's bytes when the caret
    // stands past its end. Without line text the plain x is used.
    if (LPCTSTR pszChars = GetLineText(m_ptCursorPos.y))
        nChars = AfxUtf8CharCount(pszChars, std::min(m_ptCursorPos.x, GetLineLength(m_ptCursorPos.y)));
    CString text;
    text.Format("Ln %d, Pos %d", m_ptCursorPos.y + 1, nChars + 1);
    return text;
}

void CCrystalTextView::OnUpdatePosition(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    ATarvikAppServices* pApp = TarvikApp();
    AStatusBar* pBar = pApp ? pApp->GetStatusBar() : nullptr;
    if (!pBar || !pBar->GetSafeHwnd())
        return;
    // The pane is looked up by its id, as its position depends on the bar's layout; a negative
    // index means the bar has no such pane.
    const int nIndex = pBar->CommandToIndex(282);
    if (nIndex >= 0)
        pBar->SetPaneText(nIndex, FormatCaretPosition());
}

// ---- Selecting ----------------------------------------------------------------------------------

void CCrystalTextView::OnSelectLine()
{
    const int nLine = m_ptCursorPos.y;
    // The end lies on the same line, so the line break is not selected and an empty line gives an
    // empty selection.
    SetSelection(CPoint(0, nLine), CPoint(GetLineLength(nLine), nLine));
}

void CCrystalTextView::OnSelectWord()
{
    const int nLine = m_ptCursorPos.y;
    LPCTSTR pszChars = GetLineText(nLine);
    const int nLength = GetLineLength(nLine);
    // A caret past the line's end starts at the end, which keeps both loops inside the text.
    int nStart = std::min(m_ptCursorPos.x, nLength);
    int nEnd = nStart;
    if (pszChars)
    {
        // Walks outwards from the caret. In "ab cd" with the caret at 4, nStart goes to 3 and nEnd
        // to 5; between two blanks neither moves and the selection is empty. Bytes of multi-byte
        // UTF-8 characters never equal a blank or tab, so no character is split.
        while (nStart > 0 && !IsBlankOrTab(pszChars[nStart - 1]))
            --nStart;
        while (nEnd < nLength && !IsBlankOrTab(pszChars[nEnd]))
            ++nEnd;
    }
    SetSelection(CPoint(nStart, nLine), CPoint(nEnd, nLine));
}

void CCrystalTextView::SelectPart(int nStartLine, int nStartChar, int nEndLine, int nEndChar)
{
    const int nLast = GetLineCount() - 1;
    const auto limitLine = [nLast](int nLine) { return std::max(0, std::min(nLine, nLast)); };
    // The end may reach the line end, so that the last character can be selected.
    const auto limitChar = [this](int nLine, int nChar)
    { return std::max(0, std::min(nChar, GetLineLength(nLine))); };
    nStartLine = limitLine(nStartLine);
    nEndLine = limitLine(nEndLine);
    nStartChar = limitChar(nStartLine, nStartChar);
    nEndChar = limitChar(nEndLine, nEndChar);
    SetSelection(CPoint(nStartChar, nStartLine), CPoint(nEndChar, nEndLine));
}

void CCrystalTextView::OnSelectPart()
{
    ASelectPartsDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    // The dialog counts from 1, the view from 0. An empty field becomes -1 here, which SelectPart
    // raises to 0.
    SelectPart(PartNumber(dlg.GetStartLine()) - 1, PartNumber(dlg.GetStartColumn()) - 1,
               PartNumber(dlg.GetEndLine()) - 1, PartNumber(dlg.GetEndColumn()) - 1);
}

// ---- Deleting -----------------------------------------------------------------------------------

void CCrystalTextView::OnUpdateWritable(CCmdUI* pCmdUI)
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    pCmdUI->Enable(pBuffer != nullptr && !pBuffer->IsReadOnly());
}

void CCrystalTextView::OnDeleteLine()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    const int nLine = m_ptCursorPos.y;
    // Deleting up to column 0 of the next line takes the line break along. The last line has no
    // break behind it, so only its characters go and an empty line remains; if it is already
    // empty, nothing is deleted.
    if (nLine + 1 < pBuffer->GetLineCount())
        pBuffer->DeleteText(this, nLine, 0, nLine + 1, 0, 0);
    else if (pBuffer->GetLineLength(nLine) > 0)
        pBuffer->DeleteText(this, nLine, 0, nLine, pBuffer->GetLineLength(nLine), 0);
}

void CCrystalTextView::OnDeleteToLineStart()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (pBuffer && m_ptCursorPos.x > 0)
        pBuffer->DeleteText(this, m_ptCursorPos.y, 0, m_ptCursorPos.y, m_ptCursorPos.x, 0);
}

void CCrystalTextView::OnDeleteToLineEnd()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    const int nLength = pBuffer->GetLineLength(m_ptCursorPos.y);
    // The end is the line's own length, so the break stays and the next line is not pulled up. A
    // caret at or past the end has nothing to delete.
    if (m_ptCursorPos.x < nLength)
        pBuffer->DeleteText(this, m_ptCursorPos.y, m_ptCursorPos.x, m_ptCursorPos.y, nLength, 0);
}

void CCrystalTextView::OnDeleteTrailingBlanks()
{
    DeleteTrailingBlanks();
}

// Works on the whole text or, with a selection, on the lines it touches. Progress, message window
// and cancel check run alongside; after a cancel the lines already done stay stripped.
void CCrystalTextView::DeleteTrailingBlanks()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    int nFirst = 0;
    int nLast = pBuffer->GetLineCount() - 1;
    if (IsSelection())
    {
        CPoint ptStart;
        CPoint ptEnd;
        GetSelection(ptStart, ptEnd);
        // Only the line numbers of the selection count: its first and last line are stripped at
        // their ends even if the selection stops earlier in them.
        nFirst = ptStart.y;
        nLast = ptEnd.y;
    }
    ATarvikAppServices* pApp = TarvikApp();
    AStatusBar* pBar = pApp ? pApp->GetStatusBar() : nullptr;
    // The bar has one progress display. If another operation is already using it, this one neither
    // moves nor ends it.
    const BOOL bOwnProgress = pBar && pBar->GetSafeHwnd() && !pBar->IsProgressActive();
    if (bOwnProgress)
        pBar->BeginProgress(1, nLast);
    CWaitCursor wait;
    AMessage message(this);
    message.Create(kDeleteSpacingIcon);
    message.SetCaption(AfxLoadText(kDeleteSpacingCaption));
    message.SetCancelQuestion(AfxLoadText(kDeleteSpacingQuestion));
    message.SetMessage(AfxLoadText(kDeleteSpacingMessage));
    for (int nLine = nFirst; nLine <= nLast && nLine < pBuffer->GetLineCount(); ++nLine)
    {
        if (bOwnProgress)
            pBar->SetProgressPos(nLine);
        // Asked between two lines, so no line is left half done, and break still reaches the
        // clean-up below the loop.
        if (pApp && pApp->IsCancelRequested())
            break;
        LPCTSTR pszChars = pBuffer->GetLineText(nLine);
        const int nLength = pBuffer->GetLineLength(nLine);
        int nEnd = nLength;
        // Bytes from 0x80 up belong to multi-byte characters and end the scan, since isspace could
        // take one for a space in some locales. The cast keeps negative char values away from
        // isspace. For "x" plus a blank and a tab, nLength is 3 and nEnd becomes 1, so columns 1
        // to 3 go.
        while (nEnd > 0 && static_cast<unsigned char>(pszChars[nEnd - 1]) < 0x80 &&
               std::isspace(static_cast<unsigned char>(pszChars[nEnd - 1])))
            --nEnd;
        if (nEnd < nLength)
            pBuffer->DeleteText(this, nLine, nEnd, nLine, nLength, 0);
    }
    if (message.GetSafeHwnd())
        message.DestroyWindow();
    if (bOwnProgress)
    {
        pBar->EndProgress();
        pBar->UpdateWindow();
    }
}

// ---- Numbered bookmarks -------------------------------------------------------------------------

void CCrystalTextView::OnToggleNumberedBookmark(UINT nID)
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer || nID < 32802 || nID > 32811)
        return;
    // The ten ids map to bits 0 to 9, so 32805 gives 1 << 3, flag 0x8. The range test above keeps
    // other ids from reaching foreign flags.
    const DWORD dwFlag = 1UL << (nID - 32802);
    const BOOL bSet = (pBuffer->GetLineFlags(m_ptCursorPos.y) & dwFlag) == 0;
    // A numbered bookmark sits on one line at most, hence TRUE as the fourth argument, where plain
    // bookmarks pass FALSE.
    pBuffer->SetLineFlag(m_ptCursorPos.y, dwFlag, bSet, TRUE, TRUE);
}

void CCrystalTextView::OnGoNumberedBookmark(UINT nID)
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer || nID < 32814 || nID > 32823)
        return;
    // The go ids start at 32814, so 32814 + n finds the bookmark toggled by 32802 + n. A negative
    // line means that number is not set.
    const int nLine = pBuffer->GetFlaggedLine(1UL << (nID - 32814));
    if (nLine >= 0)
        GoToLineStart(nLine);
}

void CCrystalTextView::OnClearNumberedBookmarks()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    for (int n = 0; n <= 9; ++n)
    {
        // One lookup per number is enough, as each sits on one line at most.
        const int nLine = pBuffer->GetFlaggedLine(1UL << n);
        if (nLine >= 0)
            pBuffer->SetLineFlag(nLine, 1UL << n, FALSE, FALSE, TRUE);
    }
}

// ---- Plain bookmarks ----------------------------------------------------------------------------

void CCrystalTextView::OnToggleBookmark()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    const BOOL bSet = (pBuffer->GetLineFlags(m_ptCursorPos.y) & kPlainBookmark) == 0;
    pBuffer->SetLineFlag(m_ptCursorPos.y, kPlainBookmark, bSet, FALSE, TRUE);
    // Searched again instead of copying bSet: removing this line's bookmark may leave others in
    // the text.
    m_bBookmarkExist = pBuffer->GetFlaggedLine(kPlainBookmark) >= 0;
}

void CCrystalTextView::OnNextBookmark()
{
    if (CCrystalTextBuffer* pBuffer = LocateTextBuffer())
    {
        const int nLine = pBuffer->GetNextBookmarkLine(m_ptCursorPos.y);
        if (nLine >= 0)
            GoToLineStart(nLine);
    }
}

void CCrystalTextView::OnPrevBookmark()
{
    if (CCrystalTextBuffer* pBuffer = LocateTextBuffer())
    {
        const int nLine = pBuffer->GetPrevBookmarkLine(m_ptCursorPos.y);
        if (nLine >= 0)
            GoToLineStart(nLine);
    }
}

void CCrystalTextView::OnClearAllBookmarks()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    // A plain bookmark can be on many lines, so each line is tested. The mask leaves the numbered
    // flags alone.
    for (int nLine = 0; nLine < pBuffer->GetLineCount(); ++nLine)
    {
        if (pBuffer->GetLineFlags(nLine) & kPlainBookmark)
            pBuffer->SetLineFlag(nLine, kPlainBookmark, FALSE, FALSE, TRUE);
    }
    m_bBookmarkExist = FALSE;
}

void CCrystalTextView::OnUpdateBookmarkExists(CCmdUI* pCmdUI)
{
    // Uses the remembered answer, so refreshing the command state needs no search through the
    // lines.
    pCmdUI->Enable(m_bBookmarkExist);
}
