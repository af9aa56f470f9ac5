// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLProcedureView, the procedure editor and its save (see its header).
#include "Dialogs/MSSQLDialogs/AMSSQLProcedureView.h"

#include "Frames/AChildFrm.h"
#include "Services/ATarvikAppServices.h"
#include "SqlEditor/CSampleDoc.h"
#include "DBUtilities/AMSSqlUtil.h"
#include "DBUtilities/AUtil.h"
#include "SqlEditor/CUIThreadMSSQLExecute.h"

#include "core/CCmdUI.h"

#include <vector>

IMPLEMENT_DYNCREATE(AMSSQLProcedureView, AMSSQLStoredUnitView)

BEGIN_MESSAGE_MAP(AMSSQLProcedureView, AMSSQLStoredUnitView)
ON_COMMAND(CSampleView::kSaveObjectCommand, OnSaveObject)
ON_COMMAND(AMSSQLProcedureView::kEncryptCommand, OnEncrypt)
ON_UPDATE_COMMAND_UI(AMSSQLProcedureView::kEncryptCommand, OnUpdateEncrypt)
ON_UPDATE_COMMAND_UI(AMSSQLProcedureView::kDecryptCommand, OnUpdateDecrypt)
// The statement commands of the editor do nothing here: the text is saved, never run.
ON_COMMAND(CSampleView::kExecuteCommand, OnNothing)
ON_COMMAND(CSampleView::kStartSqlCommand, OnNothing)
ON_COMMAND(CSampleView::kRunCurrentLineCommand, OnNothing)
ON_COMMAND(CSampleView::kCancelSqlCommand, OnNothing)
ON_WM_TIMER()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace
{
// One token of a Transact-SQL text: a word (a keyword, a name, a number, a @variable), a quoted
// or bracketed name, a string literal, or one character of punctuation. Comments and white space
// are no tokens.
struct Token
{
    int nStart = 0;
    int nEnd = 0;    // one past the last byte
    char kind = 'p'; // 'w' word, 'q' quoted or bracketed name, 'l' literal, 'p' punctuation
    int nDepth = 0;  // the parentheses open around it
    CString upper;   // a word in capitals
};

bool isWordByte(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '@' || c == '#' || c == '$' || c >= 0x80;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The end of a delimited run that starts at nStart (the opening character there) and closes with
// cClose, a doubled cClose standing for one; the text's end when it is not closed.
int delimitedEnd(const CString& text, int nStart, char cClose)
{
    const int n = text.GetLength();
    for (int i = nStart + 1; i < n; ++i)
    {
        if (text[i] != cClose)
            continue;
        if (i + 1 < n && text[i + 1] == cClose)
        {
            ++i;
            continue;
        }
        return i + 1;
    }
    return n;
}

std::vector<Token> tokenize(const CString& text)
{
    std::vector<Token> tokens;
    const int n = text.GetLength();
    int nDepth = 0;
    int i = 0;
    while (i < n)
    {
        const char c = text[i];
        const char next = i + 1 < n ? text[i + 1] : '\0';
        if (isBlank(c))
        {
            ++i;
            continue;
        }
        if (c == '-' && next == '-')
        {
            while (i < n && text[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && next == '*')
        {
            // Block comments nest in Transact-SQL.
            int nLevel = 1;
            i += 2;
            while (i < n && nLevel > 0)
            {
                if (text[i] == '/' && i + 1 < n && text[i + 1] == '*')
                {
                    ++nLevel;
                    i += 2;
                }
                else if (text[i] == '*' && i + 1 < n && text[i + 1] == '/')
                {
                    --nLevel;
                    i += 2;
                }
                else
                    ++i;
            }
            continue;
        }
        Token token;
        token.nStart = i;
        token.nDepth = nDepth;
        if (c == '\'')
        {
            token.kind = 'l';
            token.nEnd = delimitedEnd(text, i, '\'');
        }
        else if ((c == 'N' || c == 'n') && next == '\'')
        {
            token.kind = 'l';
            token.nEnd = delimitedEnd(text, i + 1, '\'');
        }
        else if (c == '"' || c == '[')
        {
            token.kind = 'q';
            token.nEnd = delimitedEnd(text, i, c == '"' ? '"' : ']');
        }
        else if (isWordByte(static_cast<unsigned char>(c)))
        {
            token.kind = 'w';
            int j = i;
            while (j < n && isWordByte(static_cast<unsigned char>(text[j])))
                ++j;
            token.nEnd = j;
            token.upper = text.Mid(i, j - i);
            token.upper.MakeUpper();
        }
        else
        {
            token.nEnd = i + 1;
            if (c == '(')
                ++nDepth;
            else if (c == ')' && nDepth > 0)
                --nDepth;
            token.nDepth = c == ')' ? nDepth : token.nDepth;
        }
        tokens.push_back(token);
        i = token.nEnd;
    }
    return tokens;
}

bool isWord(const std::vector<Token>& tokens, int nIndex, const char* pszWord)
{
    return nIndex >= 0 && nIndex < static_cast<int>(tokens.size()) && tokens[nIndex].kind == 'w' &&
           tokens[nIndex].upper == pszWord;
}

// The first CREATE PROC, CREATE PROCEDURE, ALTER PROC or ALTER PROCEDURE outside parentheses:
// the index of its first word, -1 when there is none.
int findProcedureHeader(const std::vector<Token>& tokens)
{
    for (int i = 0; i + 1 < static_cast<int>(tokens.size()); ++i)
        if (tokens[i].nDepth == 0 && (isWord(tokens, i, "CREATE") || isWord(tokens, i, "ALTER")) &&
            (isWord(tokens, i + 1, "PROC") || isWord(tokens, i + 1, "PROCEDURE")))
            return i;
    return -1;
}

// The AS that begins the body: the first AS outside parentheses from nFrom on that is neither a
// parameter's (after a @name) nor EXECUTE AS's; -1 when there is none.
int findBodyAs(const std::vector<Token>& tokens, int nFrom)
{
    for (int i = nFrom; i < static_cast<int>(tokens.size()); ++i)
    {
        if (tokens[i].nDepth != 0 || !isWord(tokens, i, "AS"))
            continue;
        if (i > 0 && (isWord(tokens, i - 1, "EXECUTE") || isWord(tokens, i - 1, "EXEC") ||
                      (tokens[i - 1].kind == 'w' && tokens[i - 1].upper.Left(1) == "@")))
            continue;
        return i;
    }
    return -1;
}
} // namespace

AMSSQLProcedureView::AMSSQLProcedureView()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        m_bAlter = pApp->GetAlterMode();
}

AMSSQLProcedureView::~AMSSQLProcedureView() = default;

CString AMSSQLProcedureView::BuildSaveStatement(const CString& text, BOOL bAlter, BOOL bEncrypt)
{
    CString statement = text;
    statement.Remove('\r');
    const std::vector<Token> tokens = tokenize(statement);
    const int nHeader = findProcedureHeader(tokens);
    // The later edit first, so the earlier position stays valid.
    if (bEncrypt)
    {
        const int nAs = findBodyAs(tokens, nHeader >= 0 ? nHeader + 2 : 0);
        if (nAs >= 0)
        {
            int nWith = -1;
            BOOL bNamed = FALSE;
            for (int i = nHeader >= 0 ? nHeader + 2 : 0; i < nAs; ++i)
            {
                if (tokens[i].nDepth == 0 && isWord(tokens, i, "WITH") && nWith < 0)
                    nWith = i;
                if (nWith >= 0 && isWord(tokens, i, "ENCRYPTION"))
                    bNamed = TRUE;
            }
            if (nWith >= 0 && !bNamed)
            {
                // The options come before FOR REPLICATION.
                int nLast = nAs - 1;
                if (nLast - 1 > nWith && isWord(tokens, nLast, "REPLICATION") &&
                    isWord(tokens, nLast - 1, "FOR"))
                    nLast -= 2;
                statement.Insert(tokens[nLast].nEnd, ", ENCRYPTION");
            }
            else if (nWith < 0)
            {
                int nAt = tokens[nAs].nStart;
                if (nAt > 0 && isBlank(statement[nAt - 1]))
                    --nAt;
                statement.Insert(nAt, " WITH ENCRYPTION ");
            }
        }
    }
    if (bAlter && nHeader >= 0 && isWord(tokens, nHeader, "CREATE"))
        statement = statement.Left(tokens[nHeader].nStart) + "ALTER" + statement.Mid(tokens[nHeader].nEnd);
    return statement;
}

void AMSSQLProcedureView::OnInitialUpdate()
{
    if (CSampleDoc* pDoc = GetDocument())
        SetFont(pDoc->m_lf);
    SetSourceType(kMSSQLSyntax);
    AMSSQLStoredUnitView::OnInitialUpdate();
}

void AMSSQLProcedureView::OnSaveObject()
{
    AConnection* pConnection = GetConnection();
    if (pConnection == nullptr || GetSaveThread() != nullptr)
        return;
    const CString statement = BuildSaveStatement(BeginSaveRequest(), m_bAlter, m_bEncrypt);
    AChildFrm* pFrame = LockForSaveRequest();
    // The procedure belongs to the database of the editor's node (its schema).
    CUIThreadMSSQLExecute* pThread =
        AMSSqlUtil().ExecuteInThread(pConnection, statement, 0, this, pFrame, GetSchema());
    SetSaveThread(pThread);
    if (pThread == nullptr)
        SaveDidNotStart();
    AUtil().SetCursor(IDC_ARROW);
}

void AMSSQLProcedureView::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kSavePollTimer || !IsSaveBusy() || !IsSaveDone())
    {
        AMSSQLStoredUnitView::OnTimer(nIDEvent);
        return;
    }
    const BOOL bSaved = !IsSaveFailed() && !IsSaveCancel();
    // The title that the poll sets anew names the procedure the editor stands for.
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetSaveAnswer(GetObjectName());
    AMSSQLStoredUnitView::OnTimer(nIDEvent);
    if (!bSaved)
        return;
    // The server has the text now: closing asks nothing, and the procedure exists from here on.
    if (CSampleDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag(FALSE);
    m_bAlter = TRUE;
}

void AMSSQLProcedureView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    SetObjectSourceView(TRUE);
    CSampleView::OnContextMenu(pWnd, point);
}

void AMSSQLProcedureView::OnEncrypt()
{
    m_bEncrypt = !m_bEncrypt;
}

void AMSSQLProcedureView::OnUpdateEncrypt(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bEncrypt ? 1 : 0);
}

void AMSSQLProcedureView::OnUpdateDecrypt(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void AMSSQLProcedureView::OnNothing() {}
