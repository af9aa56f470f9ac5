// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView's text tools (see CSampleView.h), commands that change or inspect the
// editor's own text without a server: block comment and uncomment, the bracket pair around the
// caret, the word count, delete all, inserting or loading a file, and the source text a form's
// editor page hands over, with the handlers the form pages share. User-interface thread.
#include "SqlEditor/CSampleView.h"

#include "Frames/AChildFrm.h"
#include "Windows/AFileDlg.h"
#include "Services/AFormViewServices.h"
#include "AShowDDLView.h"
#include "AShowView.h"
#include "Frames/ATabFrm.h"
#include "CSampleDoc.h"
#include "Services/ATarvikAppServices.h"
#include "Windows/AView.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/ACountWordsDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
// The bracket kinds: 0 parentheses, 1 square brackets, 2 braces.
const CString kOpening = "([{";
// The order must match kOpening: FindLastOf and FindFirstOf hand back a bracket's index in its set
// as its kind, so "[" and "]" both give 1. kKinds sizes the per-kind counters, so a new pair has
// to be added in all three places.
const CString kClosing = ")]}";
constexpr int kKinds = 3;

constexpr UINT kCannotOpenFile = 1519; // "Cannot open file at %s."

// The first chosen file of the open dialog (no filter, many files allowed, read-only box
// hidden); empty on Cancel.
CString chooseFile()
{
    AFileDlg dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT,
                 nullptr);
    if (dlg.DoModal() != IDOK)
        return CString();
    POSITION pos = dlg.GetStartPosition();
    return pos ? dlg.GetNextPathName(pos) : CString();
}

void showCannotOpen(const CString& path)
{
    CString format;
    format.LoadString(kCannotOpenFile);
    CString message;
    message.Format(format, path.GetString());
    AUtil().ShowError(message);
}
} // namespace

// ---- Shared text operations ---------------------------------------------------------------------

BOOL CSampleView::ReplaceRange(const CPoint& ptStart, const CPoint& ptEnd, const CString& text)
{
    // Replaces the text between two points as one undo step and leaves the new text selected with
    // the caret at its end. Equal points make it a plain insertion, an empty text a plain
    // deletion. FALSE means that nothing was changed, because there is no buffer or it is
    // read-only.
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return FALSE;
    if (pBuffer->IsReadOnly())
    {
        AUtil().ShowInformationById(1716);
        return FALSE;
    }
    pBuffer->BeginUndoGroup();
    // CPoint keeps the character in x and the line in y, while the buffer's calls take the line
    // first. The old text goes before the new text comes in, since an insertion at ptStart would
    // shift ptEnd.
    if (ptStart != ptEnd)
        pBuffer->DeleteText(this, ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, CE_ACTION_REPLACE);
    // InsertText reports the end of the inserted text through these two. With an empty text they
    // keep the start point, so the selection below collapses to it.
    int nEndLine = ptStart.y;
    int nEndChar = ptStart.x;
    if (!text.IsEmpty())
        pBuffer->InsertText(this, ptStart.y, ptStart.x, text, nEndLine, nEndChar, CE_ACTION_REPLACE);
    pBuffer->FlushUndoGroup(this);
    const CPoint ptNewEnd(nEndChar, nEndLine);
    SetSelection(ptStart, ptNewEnd);
    SetAnchor(ptNewEnd);
    SetCursorPos(ptNewEnd);
    if (GetSafeHwnd())
        EnsureVisible(ptNewEnd);
    return TRUE;
}

namespace
{
// The buffer's whole text, lines joined by pszLineEnd.
CString wholeText(CCrystalTextBuffer* pBuffer, LPCTSTR pszLineEnd)
{
    CString text;
    // A buffer without lines gives -1 here and an empty result.
    const int nLast = pBuffer->GetLineCount() - 1;
    if (nLast >= 0)
        pBuffer->GetTextRange(0, 0, nLast, pBuffer->GetLineLength(nLast), text, pszLineEnd);
    return text;
}
} // namespace

void CSampleView::CaptureText()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    const LPCTSTR pszLineEnd = pBuffer->GetLineEnding();
    // LoadCapturedText turns every line ending into "\n" before it compares, so the ending kept
    // here may differ from the one the buffer has later.
    m_strSourceText = wholeText(pBuffer, (pszLineEnd && *pszLineEnd) ? pszLineEnd : "\n");
    m_ptSourceCursor = GetCursorPos();
}

void CSampleView::ReplaceTextWithSource(CView* pOther)
{
    const BOOL bFromShowView =
        dynamic_cast<AShowView*>(pOther) != nullptr || dynamic_cast<AShowDDLView*>(pOther) != nullptr;
    // With nothing captured the editor normally keeps what it has. After a show page even an empty
    // text is loaded, because the shared buffer may still hold that page's text.
    if (m_strSourceText.IsEmpty() && !bFromShowView)
        return;
    LoadCapturedText();
}

void CSampleView::LoadCapturedText()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    // A show page of the same document may have left the shared buffer read-only.
    pBuffer->SetReadOnly(FALSE);
    CString text = m_strSourceText;
    // CR LF has to go first: replacing the single "\r" first would turn each "\r\n" into two line
    // ends. "a\r\nb\rc" becomes "a\nb\nc".
    text.Replace("\r\n", "\n");
    text.Replace("\r", "\n");
    // Equal text ends the load here, so switching pages without a change adds no undo step and
    // does not move the caret.
    if (wholeText(pBuffer, "\n") == text)
        return;
    const int nLast = pBuffer->GetLineCount() - 1;
    // The range covers the whole buffer. With no lines it shrinks to (0, 0), and ReplaceRange then
    // only inserts.
    if (!ReplaceRange(CPoint(0, 0),
                      CPoint(nLast >= 0 ? pBuffer->GetLineLength(nLast) : 0, nLast > 0 ? nLast : 0), text))
        return;
    CPoint ptCursor = m_ptSourceCursor;
    ptCursor.y = std::clamp(static_cast<int>(ptCursor.y), 0, pBuffer->GetLineCount() - 1);
    ptCursor.x = std::clamp(static_cast<int>(ptCursor.x), 0, pBuffer->GetLineLength(ptCursor.y));
    SetSelection(ptCursor, ptCursor);
    SetAnchor(ptCursor);
    SetCursorPos(ptCursor);
}

void CSampleView::DeleteAll()
{
    SelectAll();
    DeleteCurrentSelection();
}

// ---- Comment and uncomment ---------------------------------------------------------------------

void CSampleView::OnComment()
{
    CPoint ptStart;
    CPoint ptEnd;
    GetSelectionOrAll(ptStart, ptEnd);
    CString text;
    if (ptStart != ptEnd)
        GetTextRange(ptStart, ptEnd, text);
    ReplaceRange(ptStart, ptEnd, "/*" + text + "*/");
}

void CSampleView::OnUncomment()
{
    CPoint ptStart;
    CPoint ptEnd;
    GetSelectionOrAll(ptStart, ptEnd);
    CString text;
    if (ptStart != ptEnd)
        GetTextRange(ptStart, ptEnd, text);
    const int nOpen = text.Find("/*");
    if (nOpen < 0)
        return;
    int nClose = -1;
    for (int i = text.GetLength() - 2; i >= nOpen + 2; --i)
        if (text[i] == '*' && text[i + 1] == '/')
        {
            nClose = i;
            break;
        }
    if (nClose < 0)
        return;
    const CString result = text.Left(nOpen) + text.Mid(nOpen + 2, nClose - nOpen - 2) + text.Mid(nClose + 2);
    ReplaceRange(ptStart, ptEnd, result);
}

// ---- Brackets ----------------------------------------------------------------------------------

BOOL CSampleView::FindLastOf(const CString& text, const CString& set, int& nPos, int& nKind)
{
    // Searches from the right and gives the position and kind of the last character that belongs
    // to the set. Without a hit nPos is -1, which FindOpeningBracket relies on when it compares
    // two results, and nKind keeps the caller's value.
    for (int i = text.GetLength() - 1; i >= 0; --i)
    {
        const int nIndex = set.Find(text[i]);
        if (nIndex >= 0)
        {
            nPos = i;
            nKind = nIndex;
            return TRUE;
        }
    }
    nPos = -1;
    return FALSE;
}

BOOL CSampleView::FindFirstOf(const CString& text, const CString& set, int& nPos, int& nKind)
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const int nIndex = set.Find(text[i]);
        if (nIndex >= 0)
        {
            nPos = i;
            nKind = nIndex;
            return TRUE;
        }
    }
    nPos = 9999;
    return FALSE;
}

// Walks left and up from the caret to the nearest opening bracket that is not closed before the
// caret. Each closing bracket passed adds one to its kind's counter and each opening bracket of
// that kind takes one off. In "f(a[1], " the "]" and "[" cancel out, and the "(" at 1 is found
// with its counter at 0.
BOOL CSampleView::FindOpeningBracket(int nChar, int nLine, CPoint& ptFound, int& nKind)
{
    int counters[kKinds] = {};
    if (nLine < 0 || nLine >= GetLineCount())
        return FALSE;
    // Only the text left of nChar is searched, so a bracket directly after the caret does not
    // count as an opening one.
    CString text(GetLineText(nLine), std::min(nChar, GetLineLength(nLine)));
    for (;;)
    {
        int nOpen = -1;
        int nClose = -1;
        int nOpenKind = 0;
        int nCloseKind = 0;
        FindLastOf(text, kOpening, nOpen, nOpenKind);
        FindLastOf(text, kClosing, nClose, nCloseKind);
        if (nOpen < 0 && nClose < 0)
        {
            // No bracket left on this line: the whole previous line.
            if (--nLine < 0)
                return FALSE;
            text = CString(GetLineText(nLine), GetLineLength(nLine));
            continue;
        }
        // The bracket further right is handled first, then the text is cut just before it, so each
        // round sees one bracket fewer.
        if (nOpen > nClose)
        {
            if (counters[nOpenKind] == 0)
            {
                ptFound = CPoint(nOpen, nLine);
                nKind = nOpenKind;
                return TRUE;
            }
            --counters[nOpenKind];
            text = text.Left(nOpen);
        }
        else
        {
            ++counters[nCloseKind];
            text = text.Left(nClose);
        }
    }
}

// Mirrors FindOpeningBracket to the right and downwards, counting each kind by itself. bMatched is
// written only when an unpaired closing bracket of another kind turns up, so the caller must set
// it to TRUE beforehand; FALSE with bMatched still TRUE means that the text ended first.
BOOL CSampleView::FindClosingBracket(int nChar, int nLine, CPoint& ptFound, int nKind, BOOL& bMatched)
{
    int counters[kKinds] = {};
    const int nLines = GetLineCount();
    if (nLine < 0 || nLine >= nLines)
        return FALSE;
    int nFrom = std::min(nChar, GetLineLength(nLine));
    for (;;)
    {
        const int nLength = GetLineLength(nLine);
        const CString rest(GetLineText(nLine) + nFrom, nLength - nFrom);
        int nOpen = 9999;
        int nClose = 9999;
        int nOpenKind = 0;
        int nCloseKind = 0;
        const BOOL bOpen = FindFirstOf(rest, kOpening, nOpen, nOpenKind);
        const BOOL bClose = FindFirstOf(rest, kClosing, nClose, nCloseKind);
        if (!bOpen && !bClose)
        {
            if (++nLine >= nLines)
                return FALSE;
            nFrom = 0;
            continue;
        }
        if (bClose && nClose < nOpen)
        {
            if (counters[nCloseKind] == 0)
            {
                if (nCloseKind != nKind)
                {
                    bMatched = FALSE;
                    return FALSE;
                }
                // The point lies after the bracket, so a selection up to it includes the bracket.
                // For kind 0 and " b[2])" searched from 0, nFrom goes to 3 and then 5, and the
                // result is character 6.
                ptFound = CPoint(std::min(nFrom + nClose + 1, nLength), nLine);
                return TRUE;
            }
            --counters[nCloseKind];
            nFrom += nClose + 1;
        }
        else
        {
            ++counters[nOpenKind];
            nFrom += nOpen + 1;
        }
    }
}

BOOL CSampleView::FindBracketRange(int nChar, int nLine, CPoint& ptStart, CPoint& ptEnd, BOOL& bMatched)
{
    int nKind = 0;
    if (!FindOpeningBracket(nChar, nLine, ptStart, nKind))
        return FALSE;
    CPoint ptSelStart;
    CPoint ptSelEnd;
    GetSelection(ptSelStart, ptSelEnd);
    // The closing search starts at the selection's end while OnFindBrackets passes the selection's
    // start for the opening one, so repeating the command widens the selection. In "a(b[c])" with
    // the caret at 4 the first run selects 3 to 6, "[c]", and the second 1 to 7, "(b[c])".
    const CPoint ptFrom = ptSelStart == ptSelEnd ? GetCursorPos() : ptSelEnd;
    return FindClosingBracket(ptFrom.x, ptFrom.y, ptEnd, nKind, bMatched);
}

void CSampleView::OnFindBrackets()
{
    // Each round either ends the command or moves the caret past an opening bracket further
    // down, so the loop ends with the text.
    for (;;)
    {
        CPoint ptSelStart;
        CPoint ptSelEnd;
        GetSelection(ptSelStart, ptSelEnd);
        const CPoint ptSearch = ptSelStart == ptSelEnd ? GetCursorPos() : ptSelStart;
        BOOL bMatched = TRUE;
        CPoint ptOpen;
        CPoint ptClose;
        if (FindBracketRange(ptSearch.x, ptSearch.y, ptOpen, ptClose, bMatched))
        {
            SetSelection(ptOpen, ptClose);
            if (GetSafeHwnd())
                EnsureVisible(ptClose);
            return;
        }
        GetSelection(ptSelStart, ptSelEnd);
        const CPoint ptCaret = GetCursorPos();
        const int nLast = GetLineCount() - 1;
        // A closing bracket of the wrong kind ends the command with selection and caret untouched;
        // the steps below serve only a search that found no opening bracket or ran out of text.
        if (!bMatched)
            return;
        if (ptCaret.y == nLast && ptCaret.x >= GetLineLength(nLast))
            return;
        if (IsInsideSelection(ptCaret))
        {
            if (ptSelStart != ptSelEnd)
                SetCursorPos(ptSelEnd);
            return;
        }
        const int nNext = ptSelEnd.y + 1;
        if (nNext >= nLast)
            return;
        CPoint ptAfter(-1, -1);
        for (int nLine = nNext; nLine <= nLast && ptAfter.y < 0; ++nLine)
        {
            int nPos = 0;
            int nKind = 0;
            // The caret is to stand just after the bracket, because FindOpeningBracket looks only
            // at the text to its left.
            if (FindFirstOf(CString(GetLineText(nLine), GetLineLength(nLine)), kOpening, nPos, nKind))
                ptAfter = CPoint(nPos + 1, nLine);
        }
        if (ptAfter.y < 0)
            return;
        // The selection must be emptied too: the next round searches from the caret only when the
        // selection's start and end are equal.
        SetSelection(ptAfter, ptAfter);
        SetAnchor(ptAfter);
        SetCursorPos(ptAfter);
    }
}

// ---- Count, files and result window ------------------------------------------------------------

void CSampleView::OnCountWords()
{
    ACountWordsDlg dlg(this);
    dlg.SetView(this);
    dlg.DoModal();
}

void CSampleView::OnInsertFile()
{
    const CString path = chooseFile();
    if (path.IsEmpty())
        return;
    // A file that cannot be opened at all ends the command silently.
    {
        std::unique_ptr<FILE, int (*)(FILE*)> probe(std::fopen(path, "rb"), &std::fclose);
        if (!probe)
            return;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    if (!file)
    {
        showCannotOpen(path);
        return;
    }
    // Read as a text stream: CR LF and LF both end a line; each line is inserted with CR LF, and
    // one more CR LF follows the last line.
    CString text;
    CString line;
    // An int, so that a byte of 255 is not taken for EOF.
    int ch = 0;
    bool bPendingCr = false;
    while ((ch = std::fgetc(file.get())) != EOF)
    {
        // A CR waits for the next character: before LF it belongs to the line end, otherwise it
        // stays in the line. "a\r\nb\rc" gives the lines "a" and "b\rc".
        if (bPendingCr && ch != '\n')
            line += '\r';
        bPendingCr = false;
        if (ch == '\r')
            bPendingCr = true;
        else if (ch == '\n')
        {
            text += line + "\r\n";
            line.Empty();
        }
        else
            line += static_cast<char>(ch);
    }
    if (bPendingCr)
        line += '\r';
    // fgetc returns EOF for a read error as well; half a file is then not inserted.
    if (std::ferror(file.get()))
    {
        showCannotOpen(path);
        return;
    }
    // An empty file therefore inserts one CR LF, and a file ending in a line end gets an empty
    // line after it.
    text += line + "\r\n";
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (pBuffer && pBuffer->IsReadOnly())
    {
        AUtil().ShowInformationById(1716);
        return;
    }
    InsertText(text);
    if (CSampleDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag(TRUE);
}

void CSampleView::OnOpenFileInEditor()
{
    const CString path = chooseFile();
    if (!path.IsEmpty())
        LoadFileIntoEditor(path);
}

void CSampleView::OnFullScreen()
{
    ViewBase::ToggleFullScreen(this);
}

void CSampleView::OnRunNothing() {}

BOOL CSampleView::IsFormPage() const
{
    auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame());
    return pFrame && pFrame->IsTabChildFrame() && dynamic_cast<ATabFrm*>(pFrame) != nullptr;
}

void CSampleView::SwitchFormPageText(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (!IsFormPage())
        return;
    // Leaving the page captures the text and coming back loads it, so the form can work on
    // m_strSourceText in between. Other activation events are ignored.
    if (bActivate && pActivateView == this)
        ReplaceTextWithSource(pDeactiveView);
    else if (!bActivate && pDeactiveView == this)
        CaptureText();
}

void CSampleView::SaveThroughForm()
{
    if (!IsFormPage())
        return;
    CaptureText();
    // IsFormPage has already proved that the parent frame is an ATabFrm, so the inner cast cannot
    // give null here. The text is captured first so that m_strSourceText is current when the form
    // on tab 0 saves.
    if (auto* pForm =
            dynamic_cast<AFormViewServices*>(dynamic_cast<ATabFrm*>(GetParentFrame())->GetTabView(0)))
        pForm->SaveObject();
}
