// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerView, the trigger body editor (see AOracleTriggerView.h).
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"

#include "Frames/ATabFrm.h"
#include "Services/ATarvikAppServices.h"
#include "Services/AMainFrameServices.h"
#include "SqlEditor/CSampleDoc.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Kernel/AOracleConnection.h"
#include "Base/QuoteIdentifier.h"
#include "Windows/ViewContainer.h"

namespace
{
constexpr UINT kNotCreated = 5066; // "Trigger %s.%s could not be created  : %s - %s"
constexpr UINT kAltered = 5070;    // "Trigger %s.%s has been altered."
constexpr const char* kHeaderQuery = "SELECT description, when_clause FROM   sys.all_triggers WHERE  owner = "
                                     "'%s' AND    trigger_name = '%s'";

CString withoutCarriageReturns(CString text)
{
    // Texts are compared and sent with LF alone as the line end, so a CR LF and a LF count as the
    // same line end.
    text.Remove('\r');
    return text;
}

void writeOutput(const CString& line)
{
    // Without an application object or a main frame the line is dropped silently.
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
        pMain->ShowOutputText(line);
}

CString formatted(UINT nId, const CString& a, const CString& b, const CString& c = CString(),
                  const CString& d = CString())
{
    // The resource text decides how many arguments are used: kNotCreated takes all four, kAltered
    // only the first two, and the empty defaults fill the rest.
    CString text;
    text.Format(AfxLoadText(nId), a.GetString(), b.GetString(), c.GetString(), d.GetString());
    return text;
}

// Runs one statement without rows; on failure its error number and text.
BOOL execute(AConnection* pConnection, const CString& sql, CString& errorCode, CString& errorText)
{
    // Any end other than kDone counts as a failure. On success the two error outputs keep what
    // they held before.
    AStatementRunner runner(pConnection, sql, 0);
    if (runner.Execute() == AStatementRunner::kDone)
        return TRUE;
    errorCode = runner.GetErrorCode();
    errorText = runner.GetError();
    return FALSE;
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleTriggerView, AOracleStoredUnitView)

BEGIN_MESSAGE_MAP(AOracleTriggerView, AOracleStoredUnitView)
ON_WM_CONTEXTMENU()
ON_COMMAND(CSampleView::kSaveObjectCommand, OnSaveObject)
ON_FORM_PAGE_COMMANDS()
END_MESSAGE_MAP()

CString AOracleTriggerView::BuildSourceStatement(const CString& description, const CString& whenClause,
                                                 CString body)
{
    CString sql = "CREATE OR REPLACE TRIGGER " + description;
    // The trimmed copy only decides whether there is a condition; a clause of blanks adds no WHEN.
    // The statement takes the clause as it was loaded. The description "TRG BEFORE INSERT ON EMP
    // FOR EACH ROW" with the clause "new.id > 0" gives that description followed by " WHEN (new.id
    // > 0)" and then the body.
    CString condition = whenClause;
    if (!condition.Trim().IsEmpty())
        sql += " WHEN (" + whenClause + ")";
    return sql + " " + withoutCarriageReturns(body);
}

AOracleTriggerDlg* AOracleTriggerView::GetFormPage()
{
    // Null unless this view is a form page inside an ATabFrm whose form tab holds an
    // AOracleTriggerDlg. OnSaveObject uses this result to choose between its two ways of saving.
    auto* pFrame = IsFormPage() ? dynamic_cast<ATabFrm*>(GetParentFrame()) : nullptr;
    return pFrame ? dynamic_cast<AOracleTriggerDlg*>(pFrame->GetTabView(AOracleTriggerChildFrame::kFormPage))
                  : nullptr;
}

BOOL AOracleTriggerView::PreCreateWindow(CREATESTRUCT& cs)
{
    // Calls CSampleView directly, so the override of AOracleStoredUnitView, if it has one, does
    // not run; the form page branch of OnInitialUpdate does the same.
    return CSampleView::PreCreateWindow(cs);
}

void AOracleTriggerView::OnInitialUpdate()
{
    // The document's font is taken only when both its face name and its height are set.
    if (CSampleDoc* pDoc = GetDocument(); pDoc && pDoc->m_lf.lfFaceName[0] != 0 && pDoc->m_lf.lfHeight != 0)
        SetFont(pDoc->m_lf);
    SetSourceType(kOracleSyntax);
    if (!IsFormPage())
    {
        AOracleStoredUnitView::OnInitialUpdate();
        SetSourceType(kOracleSyntax);
        return;
    }
    CSampleView::OnInitialUpdate();
    SetSourceType(kOracleSyntax);
    if (AOracleTriggerDlg* pForm = GetFormPage())
    {
        // The form's body becomes this page's source text before the buffer is loaded from it.
        CString body = pForm->GetBody();
        SetSourceText(&body);
    }
    // The document's buffer may hold another page's text: the body replaces it.
    LoadCapturedText();
    // Must come after the body was loaded: this text is what HasChangedBody compares with, and an
    // earlier copy would make an untouched body look changed.
    m_strUnchangedText = withoutCarriageReturns(GetSourceText());
}

void AOracleTriggerView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CSampleView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    SwitchFormPageText(bActivate, pActivateView, pDeactiveView);
}

CString AOracleTriggerView::editorText()
{
    // Reads the live buffer from its first character to the end of its last line, joined with LF,
    // so the result can be compared with m_strUnchangedText.
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (pBuffer == nullptr || pBuffer->GetLineCount() == 0)
        return CString();
    CString text;
    const int nLast = pBuffer->GetLineCount() - 1;
    pBuffer->GetTextRange(0, 0, nLast, pBuffer->GetLineLength(nLast), text, "\n");
    return withoutCarriageReturns(text);
}

BOOL AOracleTriggerView::HasChangedBody()
{
    // The pages share the document's buffer, so it is read only while this view is the active one;
    // otherwise the page's own source text is used. The document's askToSave relies on the answer
    // to decide whether to ask about saving.
    auto* pFrame = dynamic_cast<CFrameWnd*>(GetParentFrame());
    const BOOL bActive = pFrame && pFrame->GetActiveView() == this;
    const CString body = bActive ? editorText() : withoutCarriageReturns(GetSourceText());
    return body != m_strUnchangedText;
}

void AOracleTriggerView::TakeTextAsUnchanged()
{
    // Picks the text in the same way as HasChangedBody; if the two differed, a body just saved
    // could still count as changed.
    auto* pFrame = dynamic_cast<CFrameWnd*>(GetParentFrame());
    const BOOL bActive = pFrame && pFrame->GetActiveView() == this;
    m_strUnchangedText = bActive ? editorText() : withoutCarriageReturns(GetSourceText());
}

void AOracleTriggerView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // Set before the base call, which handles the menu.
    SetObjectSourceView(TRUE); // the menu's "Start SQL" is enabled
    CSampleView::OnContextMenu(pWnd, point);
}

void AOracleTriggerView::OnSaveObject()
{
    // The document's askToSave also calls this and reads the form's WasSaved right after it
    // returns, so the save through the form has to be finished by then.
    if (GetFormPage())
        SaveThroughForm();
    else
        SaveStandalone();
}

void AOracleTriggerView::SaveStandalone()
{
    // Reads the trigger's header from the dictionary, puts the edited body behind it and runs the
    // result, under the owner's schema if needed. Without a connection nothing happens.
    AConnection* pConnection = GetConnection();
    if (pConnection == nullptr)
        return;
    const CString schema = GetSchema();
    CString name = GetObjectName();

    // The header: the description, and the WHEN condition, which the description lacks.
    CString header;
    header.Format(kHeaderQuery, AOracleUtil::QuoteLiteral(schema).GetString(),
                  AOracleUtil::QuoteLiteral(name).GetString());
    AStatementRunner query(pConnection, header, 2);
    AStatementRunner::Row row;
    const AStatementRunner::End end = query.ReadFirstRow(row);
    if (end == AStatementRunner::kCanceled)
        return;
    // Covers both a failed query and a query that found no row. The latter has no server error to
    // show, so it reports 1403, Oracle's number for no data found.
    if (end == AStatementRunner::kFailed || row.size() < 2)
    {
        // Without the trigger's row the statement would have no header: nothing is sent.
        const BOOL bFailed = end == AStatementRunner::kFailed;
        writeOutput(formatted(kNotCreated, schema, name, bFailed ? query.GetErrorCode() : CString("1403"),
                              bFailed ? query.GetError() : CString("no such trigger")));
        return;
    }
    const CString sql = BuildSourceStatement(row[0], row[1], GetSelectionOrAllText());

    // The description names trigger and table without their owner: the owner's schema is made
    // the session's current schema for the statement.
    auto* pOracle = dynamic_cast<AOracleConnection*>(pConnection);
    // Both names are compared in upper case, so a session in "scott" and an owner "SCOTT" count as
    // the same schema and no switch is made. Without an Oracle connection object there is no
    // switch either.
    CString current = pOracle ? pOracle->GetSchema() : CString();
    current.MakeUpper();
    const BOOL bOtherOwner = pOracle && !schema.IsEmpty() && CString(schema).MakeUpper() != current;
    CString errorCode, errorText;
    BOOL bCreated = FALSE;
    // If the switch to the owner's schema fails, the trigger statement is not sent, since its
    // unqualified names would resolve in the wrong schema; the error of the switch is then the one
    // reported.
    if (!bOtherOwner ||
        execute(pConnection, "ALTER SESSION SET CURRENT_SCHEMA = " + QuoteIdentifier(pConnection, schema),
                errorCode, errorText))
    {
        bCreated = execute(pConnection, sql, errorCode, errorText);
        // Switched back whether or not the trigger was created, or later statements of this
        // session would run in the other owner's schema.
        if (bOtherOwner)
        {
            // Separate outputs keep a failure of the switch back from overwriting the error of the
            // trigger statement.
            CString ignoredCode, ignoredText;
            execute(pConnection,
                    "ALTER SESSION SET CURRENT_SCHEMA = " + QuoteIdentifier(pConnection, current),
                    ignoredCode, ignoredText);
        }
    }
    if (!bCreated)
    {
        writeOutput(formatted(kNotCreated, schema, name, errorCode, errorText));
        return;
    }
    // The dictionary holds unquoted names in upper case, and the compile errors are looked up by
    // this name. Oracle also accepts a trigger whose body does not compile, so bCreated alone does
    // not mean that it is valid.
    name.MakeUpper();
    // The output bar is shown: with it hidden the error lines would be dropped, and the window
    // would report neither the errors nor the change.
    if (pOracle && AOracleUtil().ShowCompileErrors(pOracle, schema, name, kTriggerKind, TRUE))
        writeOutput(formatted(kAltered, schema, name));
    // The container gets the upper-cased name, and only after the statement was accepted.
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetObject(schema, name);
}
