// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalEditView's commands — cut, copy and paste with their column variants,
// undo and redo with their menu texts, the five case conversions, the replace command
// (CEditReplaceDlg) and replacing the selection, and text inserted at the caret by other parts of
// the program (command 1166 carries a text that a worker thread handed over).
#include "Editor/CCrystalEditView.h"

#include "Services/AMainFrameServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/CEditReplaceDlg.h"
#include "Editor/Buffer/EditContext.h"

#include "core/Utf8.h"
#include "ui/CWinApp.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

namespace
{
// Profile section that OnEditReplace reads its four settings from before the dialog opens and
// writes them back to afterwards.
constexpr LPCTSTR kReplaceSection = "CrystalEdit\\Replace";

// The text command 1166 inserts, shared by every edit view; worker threads write it.
std::mutex g_pendingLock;
// Read and written only under g_pendingLock. There is one slot and no queue: a second text set
// before the command runs replaces the first, and reading does not clear it, so the command run
// again inserts the same text again.
CString g_strPendingText;

// Tells ASCII white space in UTF-8 text. The cast to unsigned char keeps std::isspace from
// receiving a negative value, which is undefined, and the 0x80 limit keeps bytes of multi-byte
// characters from counting as blanks in some locales.
bool IsBlankByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 && std::isspace(b);
}

// The pieces of a text between its line ends (CR LF, lone LF, lone CR each one line end). A
// line end at the very end closes the last piece: no empty piece follows it.
std::vector<CString> SplitLines(const CString& text, bool& bHasLineEnd)
{
    // "a\r\n\r\nb\r\n" gives "a", "" and "b": an empty line in the middle keeps its piece, so the
    // later pieces stay on their own lines in a column paste.
    std::vector<CString> pieces;
    bHasLineEnd = false;
    const char* p = text.GetString();
    const int n = text.GetLength();
    int nStart = 0;
    for (int i = 0; i < n; ++i)
    {
        if (p[i] != '\r' && p[i] != '\n')
            continue;
        bHasLineEnd = true;
        pieces.emplace_back(p + nStart, i - nStart);
        // Skips the LF of a CR LF pair, which would otherwise count as a second line end and add
        // an empty piece.
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        nStart = i + 1;
    }
    // Adds the rest after the last line end. Without a line end the whole text is the one piece,
    // even when it is empty, so the result holds at least one piece.
    if (nStart < n || !bHasLineEnd)
        pieces.emplace_back(p + nStart, n - nStart);
    return pieces;
}

// The case forms of one character.
CString Upper(const CString& c)
{
    CString s(c);
    s.MakeUpper();
    return s;
}

CString Lower(const CString& c)
{
    CString s(c);
    s.MakeLower();
    return s;
}

// Converts the text character by character for a case action (11 to 15).
CString ConvertedCase(const CString& text, int nAction)
{
    // Steps by whole UTF-8 characters, since changing the case of single bytes would break
    // multi-byte ones. The result can be longer or shorter in bytes than the input, so callers
    // must not reuse the old end position.
    CString result;
    const char* p = text.GetString();
    const int n = text.GetLength();
    bool bFlag = true; // word start (capitalize) or sentence start (sentencize)
    for (int i = 0; i < n;)
    {
        const int nNext = AfxUtf8NextChar(p, n, i);
        const CString c(p + i, nNext - i);
        const CString upper = Upper(c);
        const CString lower = Lower(c);
        // A character counts as a letter when its two case forms differ. Digits, punctuation and
        // letters of scripts without case therefore take the non-letter path and are copied as
        // they are.
        const bool bLetter = upper != lower;
        switch (nAction)
        {
        case CE_ACTION_LOWERCASE:
            result += lower;
            break;
        case CE_ACTION_UPPERCASE:
            result += upper;
            break;
        case CE_ACTION_SWAPCASE:
            result += bLetter ? (c == lower ? upper : lower) : c;
            break;
        case CE_ACTION_CAPITALIZE:
            // The flag stays set until a letter uses it, and only an ASCII blank sets it again. So
            // "(o'NEIL smith" becomes "(O'neil Smith": the bracket leaves the flag waiting, and
            // the apostrophe does not start a new word.
            if (bLetter)
            {
                result += bFlag ? upper : lower;
                bFlag = false;
            }
            else
            {
                result += c;
                if (nNext - i == 1 && IsBlankByte(p[i]))
                    bFlag = true;
            }
            break;
        case CE_ACTION_SENTENCIZE:
            if (bLetter)
            {
                result += bFlag ? upper : lower;
                bFlag = false;
            }
            else
            {
                result += c;
                // A full stop followed by a digit does not end a sentence, so "see v1.2 NOW. done"
                // becomes "See v1.2 now. Done". Blanks after the full stop leave the flag set for
                // the next letter.
                if (p[i] == '.' && nNext < n && !std::isdigit(static_cast<unsigned char>(p[nNext])))
                    bFlag = true;
            }
            break;
        default:
            result += c;
            break;
        }
        i = nNext;
    }
    return result;
}
} // namespace

// ---- Inserted text ------------------------------------------------------------------------------

void CCrystalEditView::InsertText(LPCTSTR pszText)
{
    if (m_pTextBuffer == nullptr)
        return;
    m_pTextBuffer->BeginUndoGroup(FALSE);
    const CPoint pt = m_ptCursorPos;
    int nEndLine = pt.y;
    int nEndChar = pt.x;
    // The buffer takes line before character and reports the end of the new text through the last
    // two references, while CPoint takes x (character) first. The caret moves behind the text only
    // when the insertion succeeded.
    if (m_pTextBuffer->InsertText(this, pt.y, pt.x, pszText ? pszText : "", nEndLine, nEndChar,
                                  CE_ACTION_TYPING))
        MoveCaretTo(CPoint(nEndChar, nEndLine));
    Invalidate(FALSE);
    UpdateCaret();
    m_pTextBuffer->FlushUndoGroup(this);
}

void CCrystalEditView::SetPendingInsertText(LPCTSTR pszText)
{
    std::lock_guard<std::mutex> lock(g_pendingLock);
    g_strPendingText = pszText ? pszText : "";
}

CString CCrystalEditView::GetPendingInsertText()
{
    // The return value is copied before the lock is released, so a worker thread may store a new
    // text at once without disturbing the caller's copy.
    std::lock_guard<std::mutex> lock(g_pendingLock);
    return g_strPendingText;
}

void CCrystalEditView::OnInsertPendingText()
{
    // Works on its own copy, so g_pendingLock is not held while the buffer changes and the views
    // update.
    const CString text = GetPendingInsertText();
    InsertText(text);
}

// ---- Clipboard ----------------------------------------------------------------------------------

void CCrystalEditView::Paste(LPCTSTR pszText)
{
    if (!IsEditable())
        return;
    // The group joins the removal of the selection with every insertion below, so that one undo
    // step takes back the whole paste. The caret is read only after the removal, because that can
    // move it.
    m_pTextBuffer->BeginUndoGroup(FALSE);
    DeleteCurrentSelection();
    CString text;
    // A text passed by the caller is used as it is; only a null pointer makes the clipboard the
    // source.
    const BOOL bHaveText = pszText != nullptr ? (text = pszText, TRUE) : GetFromClipboard(text);
    bool bHasLineEnd = false;
    const std::vector<CString> pieces = bHaveText ? SplitLines(text, bHasLineEnd) : std::vector<CString>();
    // Inserts as running text in three cases: the caller passed the text, column mode is off, or
    // the clipboard text has no line end. Only clipboard text with line ends in column mode is
    // spread over the lines below the caret.
    if (bHaveText && (pszText != nullptr || !AMainFrameServices::IsColumnSelectionMode() || !bHasLineEnd))
    {
        const CPoint pt = m_ptCursorPos;
        int nEndLine = pt.y;
        int nEndChar = pt.x;
        if (m_pTextBuffer->InsertText(this, pt.y, pt.x, text, nEndLine, nEndChar, CE_ACTION_PASTE))
            MoveCaretTo(CPoint(nEndChar, nEndLine));
    }
    else if (bHaveText)
    {
        // Column paste: piece k goes to line l + k at the caret's column c.
        const CPoint ptStart = m_ptCursorPos;
        const int c = ptStart.x;
        for (size_t k = 0; k < pieces.size(); ++k)
        {
            const int nLine = ptStart.y + static_cast<int>(k);
            const CString& piece = pieces[k];
            int nEndLine = 0;
            int nEndChar = 0;
            if (nLine < GetLineCount())
            {
                // A line that ends before column c is filled up with blanks first. With c = 4 and
                // a line of 2 characters, two blanks go in before the piece, so that it starts at
                // column 4 like the others.
                const int nLength = GetLineLength(nLine);
                if (nLength >= c)
                {
                    if (!piece.IsEmpty())
                        m_pTextBuffer->InsertText(this, nLine, c, piece, nEndLine, nEndChar, CE_ACTION_PASTE);
                }
                else
                    m_pTextBuffer->InsertText(this, nLine, nLength, CString(' ', c - nLength) + piece,
                                              nEndLine, nEndChar, CE_ACTION_PASTE);
            }
            else
            {
                // Below the last line a new one is made by appending CR LF and the text to the
                // last line. Pieces hold no line ends, so each adds exactly one line and the next
                // piece again finds its line directly after the end. TrimRight keeps an empty
                // piece from leaving a line of mere padding.
                CString strLine = CString(' ', c) + piece;
                strLine.TrimRight();
                const int nLast = GetLineCount() - 1;
                m_pTextBuffer->InsertText(this, nLast, GetLineLength(nLast), CString("\r\n") + strLine,
                                          nEndLine, nEndChar, CE_ACTION_PASTE);
            }
        }
        // Unlike the running paste, a column paste leaves the caret where the block begins.
        MoveCaretTo(ptStart);
    }
    m_pTextBuffer->FlushUndoGroup(this);
}

void CCrystalEditView::OnEditPaste()
{
    Paste(nullptr);
}

void CCrystalEditView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsTextInClipboard() && m_pTextBuffer != nullptr && !m_pTextBuffer->IsReadOnly());
}

void CCrystalEditView::Cut()
{
    if (!IsEditable() || !IsSelection())
        return;
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    CString text;
    if (!AMainFrameServices::IsColumnSelectionMode())
    {
        // The text must be fetched before the deletion. A single DeleteText does this cut, so it
        // opens no undo group, unlike the column cut below.
        GetTextRange(ptStart, ptEnd, text);
        PutToClipboard(text);
        MoveCaretTo(ptStart);
        m_pTextBuffer->DeleteText(this, ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, CE_ACTION_CUT);
        return;
    }
    GetColumnSelectionText(ptStart, ptEnd, text);
    PutToClipboard(text);
    MoveCaretTo(ptStart);
    // Gathers the edits that DeleteColumns makes between the first and last line into one undo
    // step.
    m_pTextBuffer->BeginUndoGroup(FALSE);
    DeleteColumns(ptStart.y, ptEnd.y, ptStart.x, ptEnd.x, CE_ACTION_CUT);
    MoveCaretTo(ptStart);
    m_pTextBuffer->FlushUndoGroup(this);
}

void CCrystalEditView::OnEditCut()
{
    Cut();
}

void CCrystalEditView::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsSelection() && m_pTextBuffer != nullptr && !m_pTextBuffer->IsReadOnly());
}

void CCrystalEditView::Copy()
{
    CopySelection();
}

void CCrystalEditView::OnEditCopy()
{
    CWnd* pFocus = CWnd::GetFocus();
    if (pFocus == this || pFocus == nullptr)
    {
        // Without any focus the command came through this view's own keys or menu.
        Copy();
        return;
    }
    // Another window has the focus, so the copy command is passed on to it and this view's
    // selection stays out of the clipboard.
    pFocus->SendMessage(WM_COMMAND, 57634, 0);
}

// ---- Undo and redo ------------------------------------------------------------------------------

void CCrystalEditView::OnEditUndo()
{
    if (m_pTextBuffer == nullptr || !m_pTextBuffer->CanUndo())
        return;
    CPoint pt;
    // The buffer reports through pt where the caret belongs after the step; pt is used only when
    // the step succeeded.
    if (m_pTextBuffer->Undo(pt))
        MoveCaretTo(pt);
}

void CCrystalEditView::OnEditRedo()
{
    if (m_pTextBuffer == nullptr || !m_pTextBuffer->CanRedo())
        return;
    CPoint pt;
    if (m_pTextBuffer->Redo(pt))
        MoveCaretTo(pt);
}

void CCrystalEditView::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    const BOOL bCan = m_pTextBuffer != nullptr && m_pTextBuffer->CanUndo();
    pCmdUI->Enable(bCan);
    // Without a menu, as for a toolbar button, only the enabled state applies and there is no text
    // to set.
    if (pCmdUI->m_pMenu == nullptr)
        return;
    CString strMenu;
    if (bCan)
    {
        CString strDesc;
        m_pTextBuffer->DescribeUndo(strDesc);
        CString strFormat;
        // The loaded string serves as the format and receives one argument, the description, so
        // every translation of it must hold exactly one string placeholder.
        strFormat.LoadString(8615);
        strMenu.Format(strFormat, strDesc.GetString());
    }
    else
        strMenu.LoadString(8617);
    pCmdUI->SetText(strMenu);
}

void CCrystalEditView::OnUpdateEditRedo(CCmdUI* pCmdUI)
{
    const BOOL bCan = m_pTextBuffer != nullptr && m_pTextBuffer->CanRedo();
    pCmdUI->Enable(bCan);
    if (pCmdUI->m_pMenu == nullptr)
        return;
    CString strMenu;
    if (bCan)
    {
        CString strDesc;
        m_pTextBuffer->DescribeRedo(strDesc);
        CString strFormat;
        strFormat.LoadString(8616);
        strMenu.Format(strFormat, strDesc.GetString());
    }
    else
        strMenu.LoadString(8618);
    pCmdUI->SetText(strMenu);
}

// ---- Case ---------------------------------------------------------------------------------------

void CCrystalEditView::ConvertCase(int nAction)
{
    if (!IsEditable() || !IsSelection())
        return;
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    CString text;
    // The text is converted as a whole before anything is deleted, since word and sentence starts
    // depend on the characters before them, also across line ends.
    GetTextRange(ptStart, ptEnd, text);
    const CString converted = ConvertedCase(text, nAction);
    m_pTextBuffer->BeginUndoGroup(FALSE);
    m_pTextBuffer->DeleteText(this, ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, nAction);
    int nEndLine = ptStart.y;
    int nEndChar = ptStart.x;
    m_pTextBuffer->InsertText(this, ptStart.y, ptStart.x, converted, nEndLine, nEndChar, nAction);
    // The selection covers the converted text (a character's case form may differ in bytes).
    SetAnchor(ptStart);
    SetCursorPos(ptStart);
    SetSelection(ptStart, CPoint(nEndChar, nEndLine));
    EnsureVisible(ptStart);
    m_pTextBuffer->FlushUndoGroup(this);
}

void CCrystalEditView::OnLowerCase()
{
    ConvertCase(CE_ACTION_LOWERCASE);
}
void CCrystalEditView::OnUpperCase()
{
    ConvertCase(CE_ACTION_UPPERCASE);
}
void CCrystalEditView::OnInvertCase()
{
    ConvertCase(CE_ACTION_SWAPCASE);
}
void CCrystalEditView::OnCapitalize()
{
    ConvertCase(CE_ACTION_CAPITALIZE);
}
void CCrystalEditView::OnSentencize()
{
    ConvertCase(CE_ACTION_SENTENCIZE);
}

void CCrystalEditView::OnUpdateCaseCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsSelection() && m_pTextBuffer != nullptr && !m_pTextBuffer->IsReadOnly());
}

// ---- Replace ------------------------------------------------------------------------------------

void CCrystalEditView::OnEditReplace()
{
    if (!IsEditable())
        return;
    CEditReplaceDlg dlg(this);
    CWinApp* pApp = AfxGetApp();
    if (pApp)
    {
        dlg.m_matchCase = pApp->GetProfileInt(kReplaceSection, "MatchCase", 0) != 0;
        dlg.m_wholeWord = pApp->GetProfileInt(kReplaceSection, "WholeWord", 0) != 0;
        dlg.m_findText = pApp->GetProfileString(kReplaceSection, "FindWhat", "");
        dlg.m_replaceText = pApp->GetProfileString(kReplaceSection, "ReplaceWith", "");
    }
    if (IsSelection())
    {
        // Kept in members rather than locals because UpdateView shifts both points with each edit
        // while m_bSelectionPushed is set. Otherwise the selection restored after the dialog would
        // be off once a replacement changes the text's length.
        GetSelection(m_ptSavedSelStart, m_ptSavedSelEnd);
        m_bSelectionPushed = TRUE;
        dlg.m_scope = 0;
        dlg.m_blockEnabled = TRUE;
        dlg.m_startPos = m_ptSavedSelStart;
        dlg.m_blockBegin = m_ptSavedSelStart;
        dlg.m_blockEnd = m_ptSavedSelEnd;
    }
    else
    {
        dlg.m_scope = 1;
        dlg.m_blockEnabled = FALSE;
        dlg.m_startPos = GetCursorPos();
    }

    // The modal dialog takes the focus from the view, so the selection must be drawn in the
    // inactive state too for the user to see it.
    SetShowInactiveSelection(TRUE);
    dlg.DoModal();
    SetShowInactiveSelection(FALSE);
    if (m_bSelectionPushed)
    {
        // The saved selection followed the replacements (UpdateView).
        SetSelection(m_ptSavedSelStart, m_ptSavedSelEnd);
        m_bSelectionPushed = FALSE;
    }
    // The settings are stored however the dialog was closed, as DoModal's result is not consulted.
    if (pApp)
    {
        pApp->WriteProfileInt(kReplaceSection, "MatchCase", dlg.m_matchCase ? 1 : 0);
        pApp->WriteProfileInt(kReplaceSection, "WholeWord", dlg.m_wholeWord ? 1 : 0);
        pApp->WriteProfileString(kReplaceSection, "FindWhat", dlg.m_findText);
        pApp->WriteProfileString(kReplaceSection, "ReplaceWith", dlg.m_replaceText);
    }
}

BOOL CCrystalEditView::ReplaceSelection(LPCTSTR pszText)
{
    if (m_pTextBuffer == nullptr)
        return FALSE;
    if (m_pTextBuffer->IsReadOnly())
    {
        AUtilBase().ShowInformationById(1716);
        return FALSE;
    }
    if (!IsSelection())
        return FALSE;
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    // The caret goes to the start before the deletion, so it does not stand inside or behind the
    // text being removed.
    MoveCaretTo(ptStart);
    m_pTextBuffer->DeleteText(this, ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, CE_ACTION_DELSEL);
    int nEndLine = ptStart.y;
    int nEndChar = ptStart.x;
    m_pTextBuffer->InsertText(this, ptStart.y, ptStart.x, pszText ? pszText : "", nEndLine, nEndChar,
                              CE_ACTION_REPLACE);
    // Selects the new text and puts the caret at its end. A null or empty pszText leaves start and
    // end equal, which amounts to deleting the selection.
    const CPoint ptEndNew(nEndChar, nEndLine);
    SetSelection(ptStart, ptEndNew);
    SetAnchor(ptEndNew);
    SetCursorPos(ptEndNew);
    EnsureVisible(ptEndNew);
    return TRUE;
}

void CCrystalEditView::UpdateView(ATextBufferView* pSource, EditContext* pContext, DWORD dwFlags,
                                  int nLineIndex)
{
    CCrystalTextView::UpdateView(pSource, pContext, dwFlags, nLineIndex);
    // Only while the replace dialog is open are there saved points to move; an update without a
    // context describes no edit to move them by.
    if (m_bSelectionPushed && pContext != nullptr)
    {
        pContext->AdjustPoint(m_ptSavedSelStart);
        pContext->AdjustPoint(m_ptSavedSelEnd);
    }
}
