// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalEditView's typing side — construction and settings, typed characters in
// insert and overwrite mode with the two triggers, Enter, Backspace, Delete, Tab and Shift+Tab on
// lines and blocks, deleting the (column) selection, and the automatic indentation that follows
// an undo group this view closed.
#include "Editor/CCrystalEditView.h"

#include "Services/AMainFrameServices.h"
#include "Editor/CCrystalEditViewDropTarget.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Connection/AConnection.h"
#include "Base/QuoteIdentifier.h"

#include "core/Utf8.h"
#include "ui/CWinApp.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cctype>

// Turns keystrokes and edit commands into changes of the text buffer and keeps caret and selection
// in step with them. A handler reads the selection, collapses it with MoveCaretTo, has the buffer
// insert or delete, and puts the caret behind the new text. Typing, Enter and Tab bracket this
// with BeginUndoGroup and FlushUndoGroup. OnEditApplied then sees the finished group and may add
// or remove indentation, working from the caret, so the caret must be in place before the flush.
// Positions are byte indexes into UTF-8 lines, so steps over text go by whole characters.
IMPLEMENT_DYNCREATE(CCrystalEditView, CCrystalTextView)

BEGIN_MESSAGE_MAP(CCrystalEditView, CCrystalTextView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CHAR()
ON_COMMAND(37001, OnEditDeleteBack)
ON_COMMAND(32798, OnEditDelete)
ON_UPDATE_COMMAND_UI(32798, OnUpdateEditDelete)
ON_COMMAND(37003, OnEditTab)
ON_COMMAND(37004, OnEditUntab)
ON_COMMAND(37005, OnEditSwitchOvrmode)
ON_UPDATE_COMMAND_UI(37005, OnUpdateEditSwitchOvrmode)
ON_UPDATE_COMMAND_UI(59140, OnUpdateIndicatorOvr)
ON_COMMAND(57637, OnEditPaste)
ON_UPDATE_COMMAND_UI(57637, OnUpdateEditPaste)
ON_COMMAND(57635, OnEditCut)
ON_UPDATE_COMMAND_UI(57635, OnUpdateEditCut)
ON_COMMAND(57634, OnEditCopy)
ON_COMMAND(57643, OnEditUndo)
ON_UPDATE_COMMAND_UI(57643, OnUpdateEditUndo)
ON_COMMAND(57644, OnEditRedo)
ON_UPDATE_COMMAND_UI(57644, OnUpdateEditRedo)
ON_COMMAND(57641, OnEditReplace)
ON_COMMAND(8726, OnLowerCase)
ON_UPDATE_COMMAND_UI(8726, OnUpdateCaseCommand)
ON_COMMAND(8727, OnUpperCase)
ON_UPDATE_COMMAND_UI(8727, OnUpdateCaseCommand)
ON_COMMAND(8730, OnInvertCase)
ON_UPDATE_COMMAND_UI(8730, OnUpdateCaseCommand)
ON_COMMAND(8728, OnCapitalize)
ON_UPDATE_COMMAND_UI(8728, OnUpdateCaseCommand)
ON_COMMAND(8729, OnSentencize)
ON_UPDATE_COMMAND_UI(8729, OnUpdateCaseCommand)
ON_COMMAND(1166, OnInsertPendingText)
END_MESSAGE_MAP()

namespace
{
// Bytes from 0x80 up belong to multi-byte characters and never count as blank; the range test
// keeps them away from the locale-dependent isspace.
bool IsBlankByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 && std::isspace(b);
}

bool IsOpenBracket(char c)
{
    return c == '{' || c == '(' || c == '[' || c == '<';
}

bool IsCloseBracket(char c)
{
    return c == '}' || c == ')' || c == ']' || c == '>';
}

// The start of the character holding byte nIndex of the line (nIndex on a boundary stays).
int CharacterStart(LPCTSTR pszChars, int nLength, int nIndex)
{
    // Clamping comes first, and an index equal to nLength stays there without a byte being read.
    // Continuation bytes have the bit pattern 10xxxxxx: in the bytes 61 C3 A9, index 2 steps back
    // to 1, the lead byte.
    nIndex = std::max(0, std::min(nIndex, nLength));
    while (nIndex > 0 && nIndex < nLength && (static_cast<unsigned char>(pszChars[nIndex]) & 0xC0) == 0x80)
        --nIndex;
    return nIndex;
}

// The number of leading white-space bytes of a line.
int LeadingBlanks(LPCTSTR pszChars, int nLength)
{
    // A line of nothing but blanks yields nLength. Callers recognise a line holding a single byte
    // behind its indentation by nLength == n + 1.
    int n = 0;
    while (n < nLength && IsBlankByte(pszChars[n]))
        ++n;
    return n;
}
} // namespace

CCrystalEditView::CCrystalEditView()
{
    // The node the user selected when the view was made, and its connection for descriptions.
    AMainFrameServices::ActiveNode node;
    // Without a main window that offers these services, or without an active node, both pointers
    // stay null, and typed dots then ask for no description.
    auto* pFrame = dynamic_cast<AMainFrameServices*>(AfxGetMainWnd());
    if (pFrame != nullptr && pFrame->GetActiveNode(node))
    {
        m_pTreeElement = node.pNode;
        m_pConnection = node.pConnection;
    }
    m_bKeyPressed = FALSE;
}

CCrystalEditView::~CCrystalEditView()
{
    // OnDestroy normally has deleted the target and cleared the pointer; this covers a view whose
    // window never went through it. Deleting null does nothing.
    delete m_pDropTarget;
    m_pDropTarget = nullptr;
}

// ---- Settings -----------------------------------------------------------------------------------

void CCrystalEditView::SetBracketStyleNone()
{
    // "None" is a style with a rule of its own, the blank before a typed "(" in OnEditApplied. It
    // differs from the initial state, in which all three flags are FALSE and no bracket rule
    // applies.
    m_bBracketNone = TRUE;
    m_bBracketAnsi = FALSE;
    m_bBracketGnu = FALSE;
}

void CCrystalEditView::SetBracketStyleAnsi()
{
    m_bBracketNone = FALSE;
    m_bBracketAnsi = TRUE;
    m_bBracketGnu = FALSE;
}

void CCrystalEditView::SetBracketStyleGnu()
{
    m_bBracketNone = FALSE;
    m_bBracketAnsi = FALSE;
    m_bBracketGnu = TRUE;
}

BOOL CCrystalEditView::IsEditable()
{
    return m_pTextBuffer != nullptr && !m_pTextBuffer->IsReadOnly();
}

void CCrystalEditView::ResetView()
{
    // Bracket style and the tabs-or-blanks setting are not touched here.
    m_bOvrMode = FALSE;
    m_nAutoIndent = 0;
    m_bWordCompletion = FALSE;
    CCrystalTextView::ResetView();
}

void CCrystalEditView::LookUpCompletion(const CString&) {}

void CCrystalEditView::MoveCaretTo(const CPoint& pt)
{
    // This drops any selection, so a caller that still needs the range must fetch it with
    // GetSelection beforehand.
    SetAnchor(pt);
    SetSelection(pt, pt);
    SetCursorPos(pt);
    EnsureVisible(pt);
}

CString CCrystalEditView::IndentText(int nCharIndex) const
{
    if (m_bInsertTabs)
        return CString("\t");
    // With a tab size of 4, index 6 gives 2 blanks and index 8 gives a full 4. The tab size must
    // not be zero.
    return CString(' ', m_nTabSize - nCharIndex % m_nTabSize);
}

// ---- Window life --------------------------------------------------------------------------------

int CCrystalEditView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CCrystalTextView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Registration needs an existing window, so it follows the base call. A failure only costs the
    // view its drop support: creation still succeeds, and the null pointer tells OnDestroy that
    // there is nothing to revoke.
    m_pDropTarget = new CCrystalEditViewDropTarget(this);
    if (!m_pDropTarget->Register(this))
    {
        TRACE("Warning: Unable to register drop target for CCrystalEditView.\n");
        delete m_pDropTarget;
        m_pDropTarget = nullptr;
    }
    return 0;
}

void CCrystalEditView::OnDestroy()
{
    if (m_pDropTarget)
    {
        // Revoked while the window still exists and before the object goes away; clearing the
        // pointer keeps the destructor from deleting it a second time.
        m_pDropTarget->Revoke();
        delete m_pDropTarget;
        m_pDropTarget = nullptr;
    }
    CCrystalTextView::OnDestroy();
}

// ---- Typing -------------------------------------------------------------------------------------

void CCrystalEditView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CCrystalTextView::OnChar(nChar, nRepCnt, nFlags);
    // The high bit of GetKeyState means the button is down. Characters typed while a mouse button
    // is held change nothing beyond the base class's reaction.
    if ((::GetKeyState(VK_LBUTTON) & 0x8000) || (::GetKeyState(VK_RBUTTON) & 0x8000))
        return;
    m_bKeyPressed = TRUE;

    if (nChar == VK_RETURN)
    {
        // In overwrite mode Enter only steps to the start of the next line. On the last line there
        // is none to step to, so a line break is inserted as in insert mode.
        if (m_bOvrMode && m_ptCursorPos.y < GetLineCount() - 1)
        {
            MoveCaretTo(CPoint(0, m_ptCursorPos.y + 1));
            return;
        }
        if (m_pTextBuffer == nullptr)
            return;
        m_pTextBuffer->BeginUndoGroup(FALSE);
        if (IsEditable())
        {
            DeleteCurrentSelection();
            // Read after the deletion, which may have moved the caret.
            const CPoint pt = m_ptCursorPos;
            int nEndLine = pt.y;
            int nEndChar = pt.x;
            m_pTextBuffer->InsertText(this, pt.y, pt.x, "\r\n", nEndLine, nEndChar, CE_ACTION_TYPING);
            // Must precede the flush: AutoIndentAfterEnter takes the line above the caret as its
            // model.
            MoveCaretTo(CPoint(nEndChar, nEndLine));
        }
        m_pTextBuffer->FlushUndoGroup(this);
        return;
    }

    // Printable characters (a whole code point each; DEL is a control character).
    if (nChar >= 32 && nChar != 127 && IsEditable())
    {
        m_pTextBuffer->BeginUndoGroup(nChar != ' ');
        CPoint pt;
        if (IsSelection())
        {
            // The selection is fetched before DeleteCurrentSelection collapses it. Replacing a
            // selection does not also overwrite the character behind it.
            CPoint ptEnd;
            GetSelection(pt, ptEnd);
            DeleteCurrentSelection();
        }
        else
        {
            pt = m_ptCursorPos;
            const int nLength = GetLineLength(pt.y);
            // Overwriting removes one whole character, which may be several bytes. At the end of
            // the line there is nothing to replace, and the new character is appended.
            if (m_bOvrMode && pt.x < nLength)
            {
                const int nNext = AfxUtf8NextChar(GetLineText(pt.y), nLength, pt.x);
                m_pTextBuffer->DeleteText(this, pt.y, pt.x, pt.y, nNext, CE_ACTION_TYPING);
            }
        }
        CString text;
        AfxUtf8Append(text, nChar);
        int nEndLine = pt.y;
        int nEndChar = pt.x;
        m_pTextBuffer->InsertText(this, pt.y, pt.x, text, nEndLine, nEndChar, CE_ACTION_TYPING);
        MoveCaretTo(CPoint(nEndChar, nEndLine));
        m_pTextBuffer->FlushUndoGroup(this);
    }

    // The description of the object named before a typed dot.
    if (nChar == '.' && m_pConnection != nullptr && m_pTextBuffer != nullptr)
    {
        m_bKeyPressed = FALSE;
        CPoint ptScreen = TextToClient(m_ptCursorPos);
        CRect rcWindow;
        GetWindowRect(&rcWindow);
        ptScreen.x += rcWindow.left;
        ptScreen.y += rcWindow.top;
        CString strQualifier;
        CString strName;
        m_pTextBuffer->GetQualifiedNameBeforeDot(m_ptCursorPos.x, m_ptCursorPos.y, strQualifier, strName);
        const auto lastIsBlankOrDot = [](const CString& s)
        { return !s.IsEmpty() && (s[s.GetLength() - 1] == '.' || IsBlankByte(s[s.GetLength() - 1])); };
        // Empty names pass the lambda, hence the separate test that at least one of the two is
        // filled. The strings are passed by address and live only until this handler returns. A
        // request for a description ends the handling, so word completion is not tried as well.
        if (!lastIsBlankOrDot(strQualifier) && !lastIsBlankOrDot(strName) &&
            (!strQualifier.IsEmpty() || !strName.IsEmpty()))
        {
            m_pConnection->ShowObjectDescription(m_pConnection, &strQualifier, &strName, ptScreen.x,
                                                 ptScreen.y, this);
            return;
        }
    }

    if (nChar == VK_BACK)
    {
        // Backspace is below 32 and so was not inserted above. SendMessage runs OnEditDeleteBack
        // through the message map before it returns.
        SendMessage(WM_COMMAND, 37001, 0);
        return;
    }

    // Word completion looks at the word before the caret.
    if (m_pTextBuffer != nullptr && nChar != VK_ESCAPE)
    {
        CString strWord;
        m_pTextBuffer->GetWordBeforeCaret(m_ptCursorPos.x, m_ptCursorPos.y, strWord);
        // Counts characters, not bytes: "sele" is looked up, "sel" is not, and an accented letter
        // of two bytes counts once.
        if (AfxUtf8CharCount(strWord, strWord.GetLength()) > 3)
            LookUpCompletion(strWord);
    }
}

void CCrystalEditView::OnEditSwitchOvrmode()
{
    m_bOvrMode = !m_bOvrMode;
}

void CCrystalEditView::OnUpdateEditSwitchOvrmode(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bOvrMode ? 1 : 0);
}

void CCrystalEditView::OnUpdateIndicatorOvr(CCmdUI* pCmdUI)
{
    // MFC shows a status bar pane's text only while the pane is enabled, so the indicator appears
    // in overwrite mode and is blank otherwise.
    pCmdUI->Enable(m_bOvrMode);
}

// ---- Deleting -----------------------------------------------------------------------------------

void CCrystalEditView::DeleteColumns(int nFirst, int nLast, int nLeft, int nRight, int nAction)
{
    if (nLeft > nRight)
        std::swap(nLeft, nRight);
    for (int nLine = nLast; nLine >= nFirst; --nLine)
    {
        const int nLength = GetLineLength(nLine);
        if (nLength < nRight)
            continue; // a line that does not reach the right column stays
        LPCTSTR pszChars = GetLineText(nLine);
        // Both edges move back to a character start, so no multi-byte character is cut in half. If
        // they meet, the line has nothing to delete. For columns 3 to 10, a line of 10 bytes keeps
        // its first 3 and a line of 7 stays whole.
        const int nFrom = CharacterStart(pszChars, nLength, nLeft);
        const int nTo = CharacterStart(pszChars, nLength, nRight);
        if (nFrom < nTo)
            m_pTextBuffer->DeleteText(this, nLine, nFrom, nLine, nTo, nAction);
    }
}

BOOL CCrystalEditView::DeleteCurrentSelection()
{
    // Does not test for a read-only buffer; the handlers here check IsEditable before calling it.
    if (!IsSelection() || m_pTextBuffer == nullptr)
        return FALSE;
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    // The range is already in local variables, so collapsing the selection first is harmless. A
    // caret at the start of a removed stretch is left in place by DeleteContext::AdjustPoint.
    MoveCaretTo(ptStart);
    if (AMainFrameServices::IsColumnSelectionMode())
        DeleteColumns(ptStart.y, ptEnd.y, ptStart.x, ptEnd.x, CE_ACTION_DELSEL);
    else
        m_pTextBuffer->DeleteText(this, ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, CE_ACTION_DELSEL);
    return TRUE;
}

void CCrystalEditView::OnEditDeleteBack()
{
    if (IsSelection())
    {
        OnEditDelete();
        return;
    }
    if (!IsEditable())
        return;
    const CPoint ptEnd = m_ptCursorPos;
    CPoint ptStart = ptEnd;
    if (ptEnd.x > 0)
        ptStart.x = AfxUtf8PrevChar(GetLineText(ptEnd.y), GetLineLength(ptEnd.y), ptEnd.x);
    else if (ptEnd.y > 0)
    {
        ptStart.y = ptEnd.y - 1;
        ptStart.x = GetLineLength(ptStart.y);
    }
    else
        return;
    MoveCaretTo(ptStart);
    m_pTextBuffer->DeleteText(this, ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, CE_ACTION_BACKSPACE);
}

void CCrystalEditView::OnEditDelete()
{
    if (!IsEditable())
        return;
    if (AMainFrameServices::IsColumnSelectionMode() && IsSelection())
    {
        // DeleteColumns makes a separate deletion for each line; the group turns them into one
        // undo step.
        m_pTextBuffer->BeginUndoGroup(FALSE);
        DeleteCurrentSelection();
        m_pTextBuffer->FlushUndoGroup(this);
        return;
    }
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    // Without a selection the range becomes the next character, or at the end of a line the line
    // break. At the end of the text there is nothing to delete.
    if (ptStart == ptEnd)
    {
        const int nLength = GetLineLength(ptEnd.y);
        if (ptEnd.x < nLength)
            ptEnd.x = AfxUtf8NextChar(GetLineText(ptEnd.y), nLength, ptEnd.x);
        else if (ptEnd.y < GetLineCount() - 1)
            ptEnd = CPoint(0, ptEnd.y + 1);
        else
            return;
    }
    MoveCaretTo(ptStart);
    m_pTextBuffer->DeleteText(this, ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, CE_ACTION_DELETE);
}

void CCrystalEditView::OnUpdateEditDelete(CCmdUI* pCmdUI)
{
    // A selection is not required, because Delete then takes the character behind the caret.
    pCmdUI->Enable(m_pTextBuffer != nullptr && !m_pTextBuffer->IsReadOnly());
}

// ---- Tab and Shift+Tab --------------------------------------------------------------------------

BOOL CCrystalEditView::GetBlockLines(int& nStartLine, int& nEndLine)
{
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    if (ptStart.y == ptEnd.y)
        return FALSE;
    nStartLine = ptStart.y;
    nEndLine = ptEnd.x == 0 ? ptEnd.y - 1 : ptEnd.y;
    // The selection covers the block's lines whole.
    ptStart.x = 0;
    if (ptEnd.x > 0)
    {
        if (ptEnd.y == GetLineCount() - 1)
            ptEnd.x = GetLineLength(ptEnd.y);
        else
            ptEnd = CPoint(0, ptEnd.y + 1);
    }
    SetSelection(ptStart, ptEnd);
    SetCursorPos(ptEnd);
    EnsureVisible(ptEnd);
    return TRUE;
}

void CCrystalEditView::OnEditTab()
{
    if (!IsEditable())
        return;
    int nStartLine = 0;
    int nEndLine = 0;
    if (GetBlockLines(nStartLine, nEndLine))
    {
        m_pTextBuffer->BeginUndoGroup(FALSE);
        const CString strIndent = IndentText(m_ptCursorPos.x);
        // The flag is held over the edits of the single lines and released before the one
        // recalculation for the whole block.
        m_bHorzScrollBarLocked = TRUE;
        for (int nLine = nStartLine; nLine <= nEndLine; ++nLine)
        {
            int nEndY = 0;
            int nEndX = 0;
            // InsertContext::AdjustPoint leaves a position exactly at the insertion point alone,
            // so a selection starting at column 0 goes on covering the new indent.
            m_pTextBuffer->InsertText(this, nLine, 0, strIndent, nEndY, nEndX, CE_ACTION_INDENT);
        }
        m_bHorzScrollBarLocked = FALSE;
        RecalcHorzScrollBar();
        m_pTextBuffer->FlushUndoGroup(this);
        return;
    }

    if (m_bOvrMode && m_ptCursorPos.x < GetLineLength(m_ptCursorPos.y))
    {
        // Overwrite mode steps to the next tab stop over the text.
        const int nLength = GetLineLength(m_ptCursorPos.y);
        LPCTSTR pszChars = GetLineText(m_ptCursorPos.y);
        const int nTabSize = GetTabSize();
        // With tab size 4 and the caret at column 5, n is 3, so up to three characters are passed.
        // A tab character ends the step early, since it reaches a tab stop by itself.
        int n = nTabSize - CalculateActualOffset(m_ptCursorPos.y, m_ptCursorPos.x) % nTabSize;
        int x = m_ptCursorPos.x;
        while (n-- > 0 && x < nLength)
        {
            const bool bTab = pszChars[x] == '\t';
            x = AfxUtf8NextChar(pszChars, nLength, x);
            if (bTab)
                break;
        }
        MoveCaretTo(CPoint(x, m_ptCursorPos.y));
        return;
    }

    m_pTextBuffer->BeginUndoGroup(FALSE);
    // A selection within one line is replaced by the indent, in the same undo group. The caret is
    // read afterwards because the deletion may move it.
    DeleteCurrentSelection();
    const CPoint pt = m_ptCursorPos;
    int nEndY = pt.y;
    int nEndX = pt.x;
    m_pTextBuffer->InsertText(this, pt.y, pt.x, IndentText(pt.x), nEndY, nEndX, CE_ACTION_TYPING);
    MoveCaretTo(CPoint(nEndX, nEndY));
    m_pTextBuffer->FlushUndoGroup(this);
}

void CCrystalEditView::OnEditUntab()
{
    if (!IsEditable())
        return;
    int nStartLine = 0;
    int nEndLine = 0;
    const int nTabSize = GetTabSize();
    if (GetBlockLines(nStartLine, nEndLine))
    {
        m_pTextBuffer->BeginUndoGroup(FALSE);
        m_bHorzScrollBarLocked = TRUE;
        for (int nLine = nStartLine; nLine <= nEndLine; ++nLine)
        {
            const int nLength = GetLineLength(nLine);
            LPCTSTR pszChars = GetLineText(nLine);
            int nCount = 0;
            // Takes at most one indent unit: blanks up to the tab size, or fewer blanks and the
            // tab that ends them. With tab size 4, six blanks lose four, two blanks and a tab lose
            // all three bytes, and a line starting with text loses none.
            while (nCount < nLength && nCount < nTabSize)
            {
                if (pszChars[nCount] == ' ')
                    ++nCount;
                else
                {
                    if (pszChars[nCount] == '\t')
                        ++nCount;
                    break;
                }
            }
            if (nCount > 0)
                m_pTextBuffer->DeleteText(this, nLine, 0, nLine, nCount, CE_ACTION_INDENT);
        }
        m_bHorzScrollBarLocked = FALSE;
        RecalcHorzScrollBar();
        m_pTextBuffer->FlushUndoGroup(this);
        return;
    }

    // Back to the previous tab stop, the text unchanged.
    if (m_ptCursorPos.x == 0)
        return;
    const int nColumn = CalculateActualOffset(m_ptCursorPos.y, m_ptCursorPos.x);
    // Rounds down to a tab stop, or goes one further back when already on one: with tab size 4,
    // column 10 leads to 8 and column 8 to 4.
    int nTarget = nColumn / nTabSize * nTabSize;
    if (nColumn % nTabSize == 0)
        nTarget -= nTabSize;
    nTarget = std::max(0, nTarget);
    LPCTSTR pszChars = GetLineText(m_ptCursorPos.y);
    const int nLength = GetLineLength(m_ptCursorPos.y);
    int nCurrent = 0;
    int x = 0;
    // Walks from the line start to turn the target column back into a byte index. The target is a
    // tab stop, so a tab character can reach it but never jump past it.
    while (nCurrent < nTarget && x < nLength)
    {
        nCurrent = pszChars[x] == '\t' ? nCurrent - nCurrent % nTabSize + nTabSize : nCurrent + 1;
        x = AfxUtf8NextChar(pszChars, nLength, x);
    }
    MoveCaretTo(CPoint(x, m_ptCursorPos.y));
}

// ---- Automatic indentation ----------------------------------------------------------------------

void CCrystalEditView::AutoInsert(const CPoint& pt, const CString& text)
{
    // The end position is not needed: the callers insert in front of the caret, and AdjustPoint
    // shifts the caret along with the text.
    int nEndLine = pt.y;
    int nEndChar = pt.x;
    m_pTextBuffer->InsertText(nullptr, pt.y, pt.x, text, nEndLine, nEndChar, CE_ACTION_AUTOINDENT);
}

void CCrystalEditView::AutoIndentAfterEnter()
{
    const CPoint ptCaret = m_ptCursorPos;
    if (ptCaret.y < 1)
        return;
    const int nPrev = ptCaret.y - 1;
    LPCTSTR pszPrev = GetLineText(nPrev);
    const int nPrevLength = GetLineLength(nPrev);
    const int nTabSize = GetTabSize();
    int n = LeadingBlanks(pszPrev, nPrevLength);
    const BOOL bBrackets = m_bBracketAnsi || m_bBracketGnu;
    // Only the very last byte counts; a blank behind the bracket means no extra indentation.
    const BOOL bOpens = nPrevLength > 0 && IsOpenBracket(pszPrev[nPrevLength - 1]);
    CString strIndent;
    if (n >= 1)
    {
        // In GNU style with tab size 4, "{" stands at column 4, its block at 8 and "}" at 4 again.
        // Enter behind that "}" takes off another unit, so the next line starts at 0. In an
        // indentation ending in a tab, the unit is that one tab.
        if (m_bBracketGnu && nPrevLength == n + 1 && IsCloseBracket(pszPrev[n]))
        {
            // The line of a closing bracket, indented one unit more than its block in GNU style.
            n -= pszPrev[n - 1] == '\t' ? 1 : nTabSize - n % nTabSize;
            n = std::max(0, n);
        }
        // Copies the blanks of the line above as they are, tabs included. With ANSI brackets and
        // tab size 4, "    if (x) {" gives 4 blanks plus 4 more, and without the bracket just the
        // 4.
        strIndent = CString(pszPrev, n);
        if (bBrackets && bOpens)
            strIndent += m_bInsertTabs ? CString("\t") : CString(' ', nTabSize - n % nTabSize);
    }
    else if (nPrevLength > 0 && bBrackets && bOpens)
        strIndent = m_bInsertTabs ? CString("\t") : CString(' ', nTabSize);
    if (strIndent.IsEmpty())
        return;
    int nEndLine = ptCaret.y;
    int nEndChar = ptCaret.x;
    // Not done through AutoInsert, because the end position is needed here: the caret stands
    // exactly at the insertion point, where AdjustPoint does not move it, and has to be set behind
    // the indentation.
    m_pTextBuffer->InsertText(nullptr, ptCaret.y, ptCaret.x, strIndent, nEndLine, nEndChar,
                              CE_ACTION_AUTOINDENT);
    MoveCaretTo(CPoint(nEndChar, nEndLine));
}

void CCrystalEditView::OnEditApplied(int nAction, const CString& text)
{
    // The automatic edits carry CE_ACTION_AUTOINDENT, so this filter keeps them from setting off
    // further indentation.
    if (!m_nAutoIndent || m_pTextBuffer == nullptr || m_pTextBuffer->IsReadOnly() ||
        nAction != CE_ACTION_TYPING)
        return;
    if (text == "\r\n")
    {
        if (!m_bOvrMode)
            AutoIndentAfterEnter();
        return;
    }
    // The length is in bytes, so only a single ASCII character goes on to the bracket rules.
    if (text.GetLength() != 1)
        return;
    const char cBracket = text[0];
    const CPoint ptCaret = m_ptCursorPos;
    LPCTSTR pszChars = GetLineText(ptCaret.y);
    const int nLength = GetLineLength(ptCaret.y);
    const int nTabSize = GetTabSize();
    if (m_bBracketNone && cBracket == '(')
    {
        // The caret is behind the "(", so the byte before the bracket is at x - 2. For "count("
        // the caret is at 6, byte 4 is "t", and the blank goes in at 5, giving "count (".
        if (ptCaret.x >= 2 && IsIdentifierChar(static_cast<unsigned char>(pszChars[ptCaret.x - 2])))
            AutoInsert(CPoint(ptCaret.x - 1, ptCaret.y), " ");
        return;
    }
    const int n = LeadingBlanks(pszChars, nLength);
    // Testing this first also keeps the later reads of pszChars[n] inside the line.
    const BOOL bBracketLine = nLength == n + 1;
    if (m_bBracketGnu && IsOpenBracket(cBracket) && bBracketLine && pszChars[n] == cBracket)
    {
        // Moves a bracket alone on its line one unit to the right: with tab size 4, "{" at column
        // 4 goes to 8, and an unindented one to 4.
        AutoInsert(CPoint(n, ptCaret.y),
                   m_bInsertTabs ? CString("\t") : CString(' ', nTabSize - n % nTabSize));
        return;
    }
    if ((m_bBracketAnsi || m_bBracketGnu) && IsCloseBracket(cBracket) && ptCaret.y > 0 && n >= 1 &&
        bBracketLine && pszChars[n] == cBracket)
    {
        // Removes one unit right in front of the bracket: with tab size 4, 8 blanks become 4 and 6
        // also become 4. std::min keeps the range inside the indentation when it is shorter than a
        // unit, as with a single blank. The caret behind the bracket moves left through
        // DeleteContext::AdjustPoint.
        const int k = pszChars[n - 1] == '\t' ? 1 : std::min(n, nTabSize - n % nTabSize);
        m_pTextBuffer->DeleteText(nullptr, ptCaret.y, n - k, ptCaret.y, n, CE_ACTION_AUTOINDENT, FALSE);
    }
}
