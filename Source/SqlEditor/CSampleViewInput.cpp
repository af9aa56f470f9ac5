// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView's input and text operations (see CSampleView.h): the context menu, the
// drop of a work-tree node, the completion-tip keys, the auto-save timer, loading a file into the
// editor, going to a position and the word under the mouse.
#include "SqlEditor/CSampleView.h"

#include "AShowDDLView.h"
#include "AShowView.h"
#include "Tree/ATreeFile.h"
#include "Services/AMainFrameServices.h"
#include "CSampleDoc.h"
#include "Services/ATarvikAppServices.h"
#include "Services/ATreeHost.h"
#include "DBUtilities/AUtil.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Connection/AConnection.h"
#include "Registry/APreferenceStore.h"

#include "core/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <sys/stat.h>

namespace
{
// Set while the context menu is open: a second right click meanwhile does nothing.
BOOL s_bContextMenuOpen = FALSE;

// The node types whose drop gives their SELECT: the tables, views and columns of the server kinds.
bool isDroppableTable(int nElementType)
{
    // The list is in no order and is searched from the front. For a type missing here
    // DropTreeElement shows message 1558 instead of building a SELECT.
    static const int kTypes[] = {128, 135, 140, 303, 304, 502, 509, 517, 402, 407,  414,  704,  706, 716,
                                 609, 612, 626, 804, 806, 830, 902, 904, 914, 1002, 1004, 1013, 1102};
    return std::find(std::begin(kTypes), std::end(kTypes), nElementType) != std::end(kTypes);
}

// The word characters of the word under the mouse: letters, digits, "#" and ".".
bool isWordChar(char ch)
{
    // The ranges are plain ASCII: a byte of a multi-byte UTF-8 character ends the word, and so
    // does an underscore.
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '#' ||
           ch == '.';
}

// Narrower than isWordChar: GetWordAtPoint uses it to find a "#" or "." at either end of a word.
bool isLetterOrDigit(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}
} // namespace

// ---- Context menu ------------------------------------------------------------------------------

void CSampleView::OnContextMenu(CWnd*, CPoint point)
{
    if (s_bContextMenuOpen)
        return;
    // Messages can still arrive while TrackPopupMenu tracks the menu, so the flag is set before it
    // and cleared only after it has returned.
    s_bContextMenuOpen = TRUE;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    // Kept because ShowOwnMenu opens its menu at this same point.
    m_ptMenu = point;
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
    {
        AMenu* pMenu = pMain->GetEditorContextMenu();
        if (m_bObjectSourceView)
            pMenu->EnableMenuItem(kStartSqlCommand, MF_BYCOMMAND | MF_ENABLED);
        // Grayed first, so that an enabled state from an earlier opening does not survive. The
        // item is enabled again, with its check mark, only when QuotedIdentifierStep returns a
        // step.
        pMenu->EnableMenuItem(kQuotedIdentifierCommand, MF_BYCOMMAND | MF_GRAYED);
        if (QuotedIdentifierStep())
        {
            pMenu->EnableMenuItem(kQuotedIdentifierCommand, MF_BYCOMMAND | MF_ENABLED);
            pMenu->CheckMenuItem(kQuotedIdentifierCommand,
                                 MF_BYCOMMAND | (m_nQuotedIdentifier ? MF_CHECKED : MF_UNCHECKED));
        }
        pMenu->TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
    }
    s_bContextMenuOpen = FALSE;
    util.SetCursor(IDC_ARROW);
}

void CSampleView::ShowOwnMenu(BOOL bTrack)
{
    // With bTrack FALSE the menu is only thrown away. In both cases it is destroyed and its flag
    // cleared, so m_ownMenu has to be built anew before it can be shown again.
    if (bTrack && m_ownMenu.GetSafeHmenu())
        m_ownMenu.TrackPopupMenu(TPM_LEFTBUTTON, m_ptMenu.x, m_ptMenu.y, this);
    m_ownMenu.DestroyMenu();
    m_bOwnMenuOpen = FALSE;
}

// ---- Mouse and the drop of a work-tree node ----------------------------------------------------

void CSampleView::OnMouseMove(UINT nFlags, CPoint point)
{
    ATarvikAppServices* pApp = TarvikApp();
    // The drop is noticed on the first mouse move after the flag was set. The flag is cleared
    // before the drop is handled: that may ask a question or run a statement, and a mouse move
    // arriving meanwhile must not start the same drop again.
    if (pApp && pApp->IsTreeItemDropped())
    {
        pApp->SetTreeItemDropped(FALSE);
        if (!DropTreeElement())
            return;
    }
    // Windows can send a mouse move without any movement, for example when a window opens under
    // the pointer. Comparing the positions keeps the tip open then.
    if (point != m_ptLastMouse && m_valueTip.IsShowing())
        m_valueTip.Hide();
    m_ptLastMouse = point;
    if (GetSafeHwnd())
    {
        // The timer starts afresh with each move, so it first fires after the mouse has rested for
        // 1000 ms. At a zero or negative coordinate it stays off.
        if (m_nValueTipTimer != 0)
            KillTimer(m_nValueTipTimer);
        m_nValueTipTimer = 0;
        if (point.x > 0 && point.y > 0)
            m_nValueTipTimer = SetTimer(kValueTipTimer, 1000, nullptr);
    }
    CCrystalEditView::OnMouseMove(nFlags, point);
}

// Returns TRUE only when a SELECT was put into the editor; OnMouseMove stops on FALSE. Without a
// tree host or an active node the type is 0, which is not in the list, so pElement is not used
// below while it is null.
BOOL CSampleView::DropTreeElement()
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    ATreeElement* pElement = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    const int nType = pElement ? pElement->GetElementType() : 0;
    if (nType == 3)
    {
        if (auto* pFile = dynamic_cast<ATreeFile*>(pElement))
            LoadFileIntoEditor(pFile->GetFilePath());
        return FALSE;
    }
    if (!isDroppableTable(nType))
    {
        AUtil().ShowInformationById(1558);
        return FALSE;
    }
    ReplaceAllText(AUtil().BuildBrowseSelect(pElement->GetConnection(), pElement->GetSchema(),
                                             pElement->GetObjectName()));
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    // The setting is a text, and only exactly "1" starts the statement. ReplaceAllText has left an
    // empty selection, so OnStartSql takes the whole new text.
    if (pStore && pStore->GetSettings().m_sExecuteDragDropSQL == "1")
        OnStartSql();
    return TRUE;
}

// ---- Keys --------------------------------------------------------------------------------------

void CSampleView::ShowCompletionTip(const CString& text, CPoint point)
{
    if (!m_completionTip.GetSafeHwnd())
        return;
    m_completionTip.Hide();
    m_completionTip.SetText(text);
    // Keeps what Show reports: when the tip did not appear, OnChar must not treat Enter as taking
    // the offer.
    m_bCompletionTipShown = m_completionTip.Show(point);
}

void CSampleView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Both conditions count: with a tip but no text to insert, Enter closes the tip and breaks the
    // line as usual.
    const BOOL bPending = m_bCompletionTipShown && !m_strPendingInsertText.IsEmpty();
    if (bPending && nChar == VK_RETURN)
    {
        // Enter takes the offered rest of the word instead of breaking the line.
        InsertText(m_strPendingInsertText);
        m_strPendingInsertText.Empty();
        m_completionTip.Hide();
        m_bCompletionTipShown = FALSE;
        if (CSampleDoc* pDoc = GetDocument())
            pDoc->SetModifiedFlag(TRUE);
        SetCursorPos(GetCursorPos());
        // The base class must not see this Enter, or it would break the line as well.
        return;
    }
    if (bPending && nChar == VK_ESCAPE)
    {
        m_strPendingInsertText.Empty();
        m_completionTip.Hide();
        m_bCompletionTipShown = FALSE;
    }
    else if (m_completionTip.IsShowing())
    {
        // The pending text is kept, but with the flag cleared bPending is FALSE, so a later Enter
        // does not insert it.
        m_completionTip.Hide();
        m_bCompletionTipShown = FALSE;
    }
    CCrystalEditView::OnChar(nChar, nRepCnt, nFlags);
}

// ---- Timers ------------------------------------------------------------------------------------

void CSampleView::OnTimer(UINT nIDEvent)
{
    // A FALSE from PollSaveRequest ends the handling before the base class gets the tick. The
    // other branches go on to CCrystalEditView::OnTimer.
    if (nIDEvent == kSavePollTimer && !PollSaveRequest())
        return;
    if (nIDEvent == kOutputFlushTimer)
        FlushCompileErrors();
    if (nIDEvent == kRunTimer)
        ShowUpdateableState();
    if (nIDEvent == kAutoSaveTimer)
    {
        AUtil util;
        util.SetCursor(IDC_APPSTARTING);
        CSampleDoc* pDoc = GetDocument();
        // A document without a file name is left out, as there is no file to save it to.
        // SendMessage returns after the save command was handled, so the busy cursor stays for the
        // whole save.
        if (pDoc && pDoc->IsModified() && pDoc->HasFileName())
            SendMessage(WM_COMMAND, CSampleDoc::kSaveCommand);
        util.SetCursor(IDC_ARROW);
    }
    if (nIDEvent == kWordCompletionTimer)
        StartWordHarvest();
    if (nIDEvent == kDebugTargetTimer)
        OpenDebugTarget();
    if (nIDEvent == kValueTipTimer)
        ShowValueTip();
    CCrystalEditView::OnTimer(nIDEvent);
}

// ---- Text --------------------------------------------------------------------------------------

void CSampleView::ReplaceAllText(const CString& text)
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    pBuffer->SetReadOnly(FALSE);
    // Deleting and inserting share one undo group, so a single undo brings the former text back.
    pBuffer->BeginUndoGroup();
    const int nLast = pBuffer->GetLineCount() - 1;
    if (nLast > 0 || pBuffer->GetLineLength(0) > 0)
        pBuffer->DeleteText(this, 0, 0, nLast, pBuffer->GetLineLength(nLast), CE_ACTION_DELSEL);
    // InsertText fills in the end of the inserted text. With an empty text both stay 0 and the
    // caret goes to the start.
    int nEndLine = 0;
    int nEndChar = 0;
    if (!text.IsEmpty())
        pBuffer->InsertText(this, 0, 0, text, nEndLine, nEndChar, CE_ACTION_PASTE);
    pBuffer->FlushUndoGroup(this);
    PlaceCaretAt(CPoint(nEndChar, nEndLine));
}

void CSampleView::PlaceCaretAt(const CPoint& pt)
{
    // x is the column and y the line, so callers pass the column first. Anchor, selection and
    // caret move together; an old anchor or selection could point into text that has been deleted.
    m_ptAnchor = pt;
    SetSelection(pt, pt);
    SetCursorPos(pt);
    if (GetSafeHwnd())
        EnsureVisible(pt);
}

void CSampleView::AppendText(const CString& text, BOOL bJoinPrevious)
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer || text.IsEmpty())
        return;
    // The mode is noted and put back at the end, so a read-only text takes the addition and stays
    // read-only.
    const BOOL bReadOnly = pBuffer->IsReadOnly();
    pBuffer->SetReadOnly(FALSE);
    pBuffer->BeginUndoGroup(bJoinPrevious);
    const int nLast = pBuffer->GetLineCount() - 1;
    const int nLastLength = pBuffer->GetLineLength(nLast);
    // What the editor holds stays as it is: the text begins on a line of its own.
    const CString lineEnd = *pBuffer->GetLineEnding() ? CString(pBuffer->GetLineEnding()) : CString("\n");
    // A line end is put in front only when the last line holds something. After "a" the insertion
    // is a line end and the text; after "a" with a line end the last line has length 0, and the
    // text goes there without a blank line between.
    const CString inserted = nLastLength > 0 ? lineEnd + text : text;
    int nEndLine = 0;
    int nEndChar = 0;
    pBuffer->InsertText(this, nLast, nLastLength, inserted, nEndLine, nEndChar, CE_ACTION_PASTE);
    pBuffer->FlushUndoGroup(this);
    pBuffer->SetReadOnly(bReadOnly);
    PlaceCaretAt(CPoint(nEndChar, nEndLine));
}

void CSampleView::LoadFileIntoEditor(const CString& path)
{
    // The file is looked at first: a missing or empty one leaves the text as it is.
    struct stat status;
    if (::stat(path, &status) != 0 || status.st_size == 0)
        return;
    CSampleDoc* pDoc = GetDocument();
    if (pDoc && pDoc->IsModified())
    {
        // Cancel leaves the text alone, Yes saves it first, and another answer loads the file
        // without saving. SendMessage waits for the save command, so it works on the old text and
        // not on the loaded one.
        const int nAnswer = AUtil().AskQuestionById(1559, TRUE);
        if (nAnswer == IDCANCEL)
            return;
        if (nAnswer == IDYES)
            SendMessage(WM_COMMAND, CSampleDoc::kSaveCommand);
    }
    AUtil util;
    util.SetCursor(IDC_WAIT);
    // Binary mode keeps the bytes as they are; in text mode Windows would change line ends and
    // stop at a Ctrl+Z.
    std::ifstream file(static_cast<LPCTSTR>(path), std::ios::binary);
    if (!file)
    {
        util.ShowErrorById(5020);
        return;
    }
    CString text;
    try
    {
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The text ends at its first NUL, as a C string read into a zeroed buffer does.
        const size_t nEnd = bytes.find('\0');
        if (nEnd != std::string::npos)
            bytes.resize(nEnd);
        // Valid UTF-8, which includes plain ASCII, is taken as it stands; other bytes are
        // converted from ANSI. A single byte E4 between ASCII letters is not valid UTF-8, for
        // example, so that file is converted.
        text = AfxUtf8IsValid(bytes.c_str(), static_cast<int>(bytes.size()))
                   ? CString(bytes.c_str(), static_cast<int>(bytes.size()))
                   : AfxAnsiToUtf8(bytes.c_str(), static_cast<int>(bytes.size()));
    }
    catch (const std::bad_alloc&)
    {
        util.ShowErrorById(5021);
        return;
    }
    if (file.bad())
    {
        util.ShowErrorById(5020);
        return;
    }
    // Only here is the old text given up: each return above leaves it in the editor.
    ReplaceAllText(text);
    // The document is not given the path of the loaded file, so the new text counts as an unsaved
    // change.
    if (pDoc)
        pDoc->SetModifiedFlag(TRUE);
    util.SetCursor(IDC_ARROW);
}

void CSampleView::GoToPosition(const CString&, const CString&, const CString&, const CString& line,
                               const CString& column)
{
    AUtil::GoToPosition(this, line, column);
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    const int nLine = GetCursorPos().y;
    // The line comes from the caret, after the jump. An empty or non-numeric text makes atoi
    // return 0, and then the line where the caret happens to stand is not marked.
    if (pBuffer && nLine >= 0 && nLine < pBuffer->GetLineCount() && std::atoi(line) > 0)
        pBuffer->SetLineFlag(nLine, LF_MARKED, TRUE);
}

void CSampleView::RecalcLayout()
{
    if (!GetSafeHwnd())
        return;
    Invalidate(TRUE);
    UpdateWindow();
    RecalcHorzScrollBar();
    RecalcVertScrollBar();
    Invalidate();
}

// ---- The word under the mouse ------------------------------------------------------------------

CPoint CSampleView::ClientToText(const CPoint& point)
{
    const int nLineHeight = GetLineHeight();
    const int nLine = nLineHeight > 0 ? point.y / nLineHeight + m_nTopLine : -1;
    if (nLine < 0 || nLine >= GetLineCount())
        return CPoint(-1, -1);
    const int nCharWidth = std::max(1, GetCharWidth());
    // This is a column on the screen, not an index into the line: tabs and multi-byte characters
    // make the two differ. A point in the margin of an unscrolled line gives column 0.
    const int nTarget = std::max(0, (point.x - GetMarginWidth()) / nCharWidth + m_nOffsetChar);
    const LPCTSTR pszChars = GetLineText(nLine);
    const int nLength = GetLineLength(nLine);
    const int nTabSize = std::max(1, m_nTabSize);
    int nColumn = 0;
    int nIndex = 0;
    while (nIndex < nLength)
    {
        // A tab leads to the next multiple of the tab size: with size 4, from column 1 to 4 and
        // from 4 to 8. For "a", tab, "b" and target column 3 the walk stops at index 1, the tab
        // that covers the column.
        const int nNext = pszChars[nIndex] == '\t' ? nColumn + nTabSize - nColumn % nTabSize : nColumn + 1;
        if (nNext > nTarget)
            break;
        nColumn = nNext;
        // Steps over a whole UTF-8 character, so the index does not land inside one. Behind the
        // end of the line the result is the line's length.
        nIndex = AfxUtf8NextChar(pszChars, nLength, nIndex);
    }
    return CPoint(nIndex, nLine);
}

CString CSampleView::GetWordAtPoint(CPoint point)
{
    if (point.x < 0 || point.y < 0)
        return CString();
    const CPoint pos = ClientToText(point);
    if (pos.y < 0)
        return CString();
    const LPCTSTR pszChars = GetLineText(pos.y);
    const int nLength = GetLineLength(pos.y);
    // The word grows to both sides from this position. The position just behind a word finds it
    // too: in "ab cd" index 2 is the space, the left loop goes back to 0, and the result is "ab".
    int nStart = std::min(pos.x, nLength);
    int nEnd = nStart;
    while (nStart > 0 && isWordChar(pszChars[nStart - 1]))
        --nStart;
    while (nEnd < nLength && isWordChar(pszChars[nEnd]))
        ++nEnd;
    if (nEnd <= nStart)
        return CString();
    CString word(pszChars + nStart, nEnd - nStart);
    word.Trim();
    // One character at most goes from each end: "#tmp." becomes "tmp". A lone "." is empty after
    // the first step, so the second must test for that before it reads the last character.
    if (!word.IsEmpty() && !isLetterOrDigit(word[0]))
        word = word.Mid(1);
    if (!word.IsEmpty() && !isLetterOrDigit(word[word.GetLength() - 1]))
        word = word.Left(word.GetLength() - 1);
    return word;
}
