// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the source pane's colouring, caret pane and line moves (see CSourceView.h).
#include "Adaptor/CSourceView.h"

#include "Adaptor/CBasicEditWnd.h"

#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/Parsers/ALineParser.h"

#include "core/CCmdUI.h"

#include <cctype>
#include <cstring>

// Colours script source line by line and keeps the frame's caret pane in step with the caret. The
// text lives in the frame's buffer, which LocateTextBuffer finds. For colouring, ParseLine hands a
// line's text to ParseScriptLine, which carries no state over to the next line. For the pane,
// WindowProc and OnCmdMsg let the base class work first and then call ShowCaretPlace, while
// GetLinePaneText makes the text that UpdateLinePane shows.
IMPLEMENT_DYNCREATE(CSourceView, CCrystalEditView)

namespace
{
// The editor's own list of coloured words.
const char* const kKeywords[] = {"DIM",
                                 "AS",
                                 "GOTO",
                                 "FOR",
                                 "TO",
                                 "NEXT",
                                 "STEP",
                                 "WHILE",
                                 "WEND",
                                 "DO",
                                 "LOOP",
                                 "UNTIL",
                                 "IF",
                                 "THEN",
                                 "ELSE",
                                 "ENDIF",
                                 "INPUT",
                                 "PRINT",
                                 "CLS",
                                 "BEEP",
                                 "DIALOG",
                                 "ENDDIALOG",
                                 "SUB",
                                 "ENDSUB",
                                 "NOT",
                                 "AND",
                                 "OR",
                                 "XOR",
                                 "MOD",
                                 "STRING",
                                 "INTEGER",
                                 "FLOATING",
                                 "END",
                                 "UCASE",
                                 "LCASE",
                                 "FUNCTION",
                                 "COS",
                                 "SIN",
                                 "PI",
                                 "SQR",
                                 "HYPOT",
                                 "ABS",
                                 "RADTODEG",
                                 "DEGTORAD",
                                 "TAN",
                                 "ATAN",
                                 "ASIN",
                                 "ACOS",
                                 "EXP",
                                 "LOG",
                                 "LOG10",
                                 "CHR",
                                 "LEFT",
                                 "MID",
                                 "RIGHT",
                                 "LEN",
                                 "TRIM",
                                 "UNKNOWN_TYPE",
                                 "CPP_TYPE",
                                 "ORACLE_TYPE",
                                 "JAVA_TYPE",
                                 "MYSQL_TYPE",
                                 "INTERBASE_TYPE",
                                 "BIRDSTEP_TYPE",
                                 "POSTGRESQL_TYPE",
                                 "MSSQL_TYPE",
                                 "DB2_TYPE",
                                 "INGRES_TYPE",
                                 "UNKNOWN_DATABASE",
                                 "ORACLE_DATABASE",
                                 "MYSQL_DATABASE",
                                 "INTERBASE_DATABASE",
                                 "BIRDSTEP_DATABASE",
                                 "POSTGRESQL_DATABASE",
                                 "MSSQL_DATABASE",
                                 "DB2_DATABASE",
                                 "INGRES_DATABASE",
                                 "LOCATE",
                                 "GETCURSORCOL",
                                 "GETCURSORROW",
                                 "CLEAR",
                                 "REDRAW",
                                 "GETVIEWCOUNT",
                                 "GETLINECOUNT",
                                 "GETACTUALVIEWINDEX",
                                 "GETCURRENTVIEWINDEX",
                                 "CREATEVIEW",
                                 "PREPARESTATUSBAR",
                                 "CLOSESTATUSBAR",
                                 "REFRESHSTATUSBAR",
                                 "EXEC",
                                 "OUTPUT",
                                 "PREPAREAUTOFILTERRETURN",
                                 "CHECKEXCEL",
                                 "OPENSHEET",
                                 "CLOSESHEET",
                                 "CREATESHEET",
                                 "PUTCELL",
                                 "SAVESHEET",
                                 "OPENCURSOR",
                                 "CLOSECURSOR",
                                 "GETCONNECTIONFROMTREE",
                                 "FETCHCURSOR",
                                 "GETVARBYPOSITIONCURSOR",
                                 "GETFIELDCOUNTCURSOR"};
// A word added or dropped needs this count changed too, or the build stops. Entries must be in
// capitals, since equalsNoCase raises only the script's side. REM is absent because
// ParseScriptLine treats it as a comment.
static_assert(sizeof(kKeywords) / sizeof(kKeywords[0]) == 105, "the editor's coloured words");

// ASCII letters, digits, "_", "." and "$"; nothing outside ASCII.
bool isIdentifierChar(char ch)
{
    // The cast keeps std::isalnum from getting a negative value, which is undefined, and the range
    // test rejects UTF-8 bytes before it is called. Since "." counts, "a.to" is one identifier and
    // its "to" is not coloured.
    const unsigned char c = static_cast<unsigned char>(ch);
    return c < 0x80 && (std::isalnum(c) || c == '_' || c == '.' || c == '$');
}

bool equalsNoCase(LPCTSTR pszChars, int nLength, const char* pszWord)
{
    // The text is a slice of a line without a terminator of its own, so the lengths must agree
    // before the loop. This also stops "TO" from matching the start of "TOP".
    if (static_cast<int>(std::strlen(pszWord)) != nLength)
        return false;
    for (int i = 0; i < nLength; ++i)
    {
        if (std::toupper(static_cast<unsigned char>(pszChars[i])) != static_cast<unsigned char>(pszWord[i]))
            return false;
    }
    return true;
}
} // namespace

// Tries the words one after another and needs a whole match; a length of 0 matches none.
BOOL CSourceView::IsKeyword(LPCTSTR pszChars, int nLength)
{
    for (const char* pszWord : kKeywords)
    {
        if (equalsNoCase(pszChars, nLength, pszWord))
            return TRUE;
    }
    return FALSE;
}

// Scans once from left to right, and each block gives a start and the colour from there on. A
// keyword is known only at its end, so its start may be handed over twice: "IF a" gives 0 plain, 0
// keyword, 2 plain. Positions never go backwards.
void CSourceView::ParseScriptLine(LPCTSTR pszChars, int nLength, ColorBlock* pBuf, int& nActualItems)
{
    const auto add = [&](int nPos, int nColor) { ALineParser::AddBlock(pBuf, nActualItems, nPos, nColor); };
    bool bInString = false;
    // Set when the next character must open a block; true at the start so that a line's first
    // character gets one.
    bool bRedefineBlock = true;
    int nIdentBegin = -1;
    // A pending identifier ending before nEnd: a keyword block at its start, then a new block.
    const auto endIdentifier = [&](int nEnd)
    {
        // With no identifier pending, the block state must stay as it is.
        if (nIdentBegin < 0)
            return;
        if (IsKeyword(pszChars + nIdentBegin, nEnd - nIdentBegin))
            add(nIdentBegin, COLORINDEX_KEYWORD);
        nIdentBegin = -1;
        bRedefineBlock = true;
    };
    for (int i = 0; i < nLength; ++i)
    {
        const char ch = pszChars[i];
        if (bRedefineBlock)
        {
            // After a closing quote or a finished identifier this opens the block for what
            // follows.
            add(i, bInString ? COLORINDEX_STRING : COLORINDEX_NORMALTEXT);
            bRedefineBlock = false;
        }
        if (bInString)
        {
            if (ch == '"')
            {
                // A quote after a single backslash belongs to the string, while one after two
                // backslashes ends it. So "a\"b" runs on past its middle quote, and "a\\" ends at
                // its last.
                const bool bOneBackslash =
                    i >= 1 && pszChars[i - 1] == '\\' && !(i >= 2 && pszChars[i - 2] == '\\');
                if (!bOneBackslash)
                {
                    bInString = false;
                    // The new block starts at the next character, so the closing quote keeps the
                    // string colour.
                    bRedefineBlock = true;
                }
            }
            // Nothing in a string is tested as a word or comment, so an apostrophe or REM there
            // has no effect. A string left open is coloured to the end of the line.
            continue;
        }
        if (isIdentifierChar(ch))
        {
            if (nIdentBegin < 0)
            {
                // REM as a whole identifier starts a comment.
                if (i + 3 <= nLength && equalsNoCase(pszChars + i, 3, "REM") &&
                    (i + 3 == nLength || !isIdentifierChar(pszChars[i + 3])))
                {
                    // "REMARK" does not get here, because an identifier character follows the M,
                    // nor does "A.REM", because the test is made only where an identifier starts.
                    // The rest of the line is comment, so the scan can stop.
                    add(i, COLORINDEX_COMMENT);
                    return;
                }
                nIdentBegin = i;
            }
            continue;
        }
        // Read before endIdentifier, which resets nIdentBegin.
        const bool bHadIdentifier = nIdentBegin >= 0;
        endIdentifier(i);
        // Ends a keyword's colour at the character after it. An apostrophe or a quote is left out
        // because it opens its own block at the same place.
        if (bHadIdentifier && ch != '\'' && ch != '"')
        {
            add(i, COLORINDEX_NORMALTEXT);
            bRedefineBlock = false;
        }
        if (ch == '\'')
        {
            // The identifier before it is already closed, so in "END'x" END is still a keyword and
            // the comment starts at 3.
            add(i, COLORINDEX_COMMENT);
            return;
        }
        if (ch == '"')
        {
            add(i, COLORINDEX_STRING);
            bInString = true;
        }
    }
    // An identifier that reaches the end of the line has no character after it to close it, as
    // with "NEXT" alone.
    endIdentifier(nLength);
}

CCrystalTextBuffer* CSourceView::LocateTextBuffer()
{
    auto* pFrame = dynamic_cast<CBasicEditWnd*>(GetParentFrame());
    // In any other kind of frame the view falls back on the buffer it already has.
    return pFrame ? &pFrame->GetTextBuffer() : GetTextBuffer();
}

DWORD CSourceView::ParseLine(DWORD /*dwCookie*/, int nLineIndex, ColorBlock* pBuf, int& nActualItems)
{
    const int nLength = GetLineLength(nLineIndex);
    if (nLength > 0)
        ParseScriptLine(GetLineText(nLineIndex), nLength, pBuf, nActualItems);
    // The cookie would carry state into the next line. No string or comment spans lines here, so
    // it is ignored on entry and 0 on return.
    return 0;
}

void CSourceView::OnInitialUpdate()
{
    CCrystalEditView::OnInitialUpdate();
    LOGFONT lf{};
    lf.lfHeight = -14;
    lf.lfWeight = 400;
    lf.lfCharSet = 1;
    lf.lfOutPrecision = 1;
    lf.lfClipPrecision = 2;
    lf.lfQuality = 1;
    lf.lfPitchAndFamily = 0x31;
    // The copy stops one short of the array, and the zeroed structure supplies the terminator.
    std::strncpy(lf.lfFaceName, "Courier New", sizeof(lf.lfFaceName) - 1);
    SetFont(lf);
}

void CSourceView::MoveToLine(int nLine)
{
    if (nLine < 0 || nLine >= GetLineCount())
        return;
    const CPoint pt(0, nLine);
    SetCursorPos(pt);
    SetSelection(pt, pt);
    SetAnchor(pt);
    EnsureVisible(pt);
    // A caller outside the view's own messages passes through neither WindowProc nor OnCmdMsg, so
    // the pane is told here.
    ShowCaretPlace();
}

CString CSourceView::LinePaneText(LPCTSTR pszChars, int nCharIndex, int nLine, int nTabSize)
{
    int nColumn = 0;
    for (int i = 0; i < nCharIndex; ++i)
    {
        // A tab moves to the next multiple of the tab size. With size 4 and the caret at index 3
        // of "ab", tab, "c", the column goes 1, 2, 4 and the pane shows Col 5. A tab size of 0
        // counts a tab as one column and avoids dividing by zero.
        if (pszChars[i] == '\t' && nTabSize > 0)
            nColumn = (nColumn / nTabSize + 1) * nTabSize;
        else
            ++nColumn;
    }
    CString text;
    text.Format("Ln %d, Col %d", nLine + 1, nColumn + 1);
    return text;
}

CString CSourceView::GetLinePaneText()
{
    const CPoint pt = GetCursorPos();
    if (GetTextBuffer() && pt.y >= 0 && pt.y < GetLineCount())
    {
        const int nLength = GetLineLength(pt.y);
        // The index is held to the line's length because LinePaneText reads that many characters.
        return LinePaneText(GetLineText(pt.y), pt.x < nLength ? pt.x : nLength, pt.y, GetTabSize());
    }
    // Without a buffer, or with the caret's line outside the text, the pane shows "Ln 1, Col 1".
    return LinePaneText("", 0, 0, GetTabSize());
}

void CSourceView::UpdateLinePane(CCmdUI* pCmdUI)
{
    pCmdUI->SetText(GetLinePaneText());
    pCmdUI->Enable(TRUE);
}

void CSourceView::ShowCaretPlace()
{
    if (auto* pFrame = dynamic_cast<CBasicEditWnd*>(GetParentFrame()))
        pFrame->UpdateCaretPane();
}

LRESULT CSourceView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Copied first, because handling the message can destroy the window, and members may not be
    // readable afterwards.
    const HWND hWnd = m_hWnd;
    const LRESULT result = CCrystalEditView::WindowProc(message, wParam, lParam);
    // The view is gone after its last message.
    if (message != WM_NCDESTROY && message != WM_DESTROY && ::IsWindow(hWnd))
        ShowCaretPlace();
    return result;
}

BOOL CSourceView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const BOOL bHandled = CCrystalEditView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    // Only a command that was really carried out counts: update queries have another code, and a
    // non-null pHandlerInfo only looks up the handler. The command may also have closed the
    // window.
    if (bHandled && nCode == CN_COMMAND && pHandlerInfo == nullptr && GetSafeHwnd())
        ShowCaretPlace();
    return bHandled;
}
