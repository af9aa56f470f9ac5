// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView's statements (see CSampleView.h): Start SQL and Run current line, the
// hand-over to the result view of the same window (or to a new browse window), commit and
// rollback on the result view's connection, the row-count label, the end of a run and the
// availability of the editor's commands. User-interface thread only.
#include "SqlEditor/CSampleView.h"

#include "Frames/AChildFrm.h"
#include "Services/AMainFrameServices.h"
#include "Services/AResultViewServices.h"
#include "GridCtrl/CGridCtrl.h"
#include "CSampleDoc.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/CLabel.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Connection/AConnection.h"

#include "ui/CMDIChildWnd.h"

namespace
{
constexpr UINT kConnectionBusy = 968;
constexpr UINT kPartialRows = 1360;
// In milliseconds. OnTimer answers each tick with ShowUpdateableState.
constexpr UINT kRunTimerPeriod = 10;
} // namespace

AResultViewServices* CSampleView::GetResultServices() const
{
    // The result view is found by its place: the editor is the document's first view and the
    // second one must offer AResultViewServices. The result is null without a document or a second
    // view, or when that view is of another class, so callers test it.
    CDocument* pDoc = CView::GetDocument();
    POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    if (!pos)
        return nullptr;
    // GetNextView moves pos on, so this call only skips the editor. pos is null afterwards when
    // there is no second view.
    pDoc->GetNextView(pos);
    return pos ? dynamic_cast<AResultViewServices*>(pDoc->GetNextView(pos)) : nullptr;
}

void CSampleView::GetSelectionOrAll(CPoint& ptStart, CPoint& ptEnd)
{
    GetSelection(ptStart, ptEnd);
    if (ptStart != ptEnd)
        return;
    const int nLast = GetLineCount() - 1;
    ptStart = CPoint(0, 0);
    // The end lies behind the last character of the last line. In an empty editor both points are
    // (0, 0), which GetSelectionOrAllText takes as nothing to read.
    ptEnd = CPoint(GetLineLength(nLast), nLast);
}

CString CSampleView::GetSelectionOrAllText()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return CString();
    CPoint ptStart;
    CPoint ptEnd;
    GetSelectionOrAll(ptStart, ptEnd);
    CString text;
    // Lines are joined with "\n", whatever line ends the buffer uses. The range takes the line
    // before the column, so y comes before x.
    if (ptStart != ptEnd)
        pBuffer->GetTextRange(ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, text, "\n");
    return text;
}

// ---- Start SQL and Run current line -------------------------------------------------------------

void CSampleView::OnStartSql()
{
    AResultViewServices* pResult = GetResultServices();
    if (pResult && pResult->IsGridEditing())
        return;
    const ServerKind* pKind = FindServerKind(m_nDatabaseKind);
    // A server kind without a row in the table, or whose row names no debugger step, is run
    // directly.
    if (pKind == nullptr || pKind->pRunUnderDebugger == nullptr)
    {
        RunStatement(GetSelectionOrAllText());
        return;
    }
    // TRUE ends Start SQL here; on FALSE the text is read again and run as an ordinary statement.
    if ((this->*pKind->pRunUnderDebugger)(GetSelectionOrAllText()))
        return;
    if (!RunStatement(GetSelectionOrAllText()))
        return;
    if (GetSafeHwnd())
        SetFocus();
}

void CSampleView::OnRunCurrentLine()
{
    if (DebuggerTakesRunCurrentLine())
        return;
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    // Only the line where the selection starts is run, even when the selection covers several
    // lines.
    const int nLine = ptStart.y;
    CString text;
    const int nLength = pBuffer->GetLineLength(nLine);
    if (nLength > 0)
    {
        const CPoint ptLineStart(0, nLine);
        const CPoint ptLineEnd(nLength, nLine);
        // The line is selected as well as read, because RunStatement takes the text from the
        // selection when it has to open a new result window.
        SetSelection(ptLineStart, ptLineEnd);
        pBuffer->GetTextRange(nLine, 0, nLine, nLength, text, "\n");
    }
    RunStatement(text);
}

BOOL CSampleView::RunStatement(CString sql)
{
    AResultViewServices* pResult = GetResultServices();
    AUtil util;
    if (!pResult)
    {
        if (GetSafeHwnd())
            m_nRunTimer = SetTimer(kRunTimer, kRunTimerPeriod, nullptr);
        // The editor of the new window starts the statement itself. FALSE then keeps OnStartSql
        // from taking the focus back to this editor.
        RunInNewResultWindow(GetSelectionOrAllText(), TRUE);
        if (m_nRunTimer != 0 && GetSafeHwnd())
            KillTimer(m_nRunTimer);
        m_nRunTimer = 0;
        return FALSE;
    }
    // The trimmed copy serves only the test for an empty statement; the text is run with its
    // blanks.
    CString trimmed(sql);
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return FALSE;
    if (pResult->GetBrowseThread())
    {
        util.ShowInformationById(kConnectionBusy);
        return FALSE;
    }
    // Started after the last early return, so no way out of the method leaves the timer running.
    if (GetSafeHwnd())
        m_nRunTimer = SetTimer(kRunTimer, kRunTimerPeriod, nullptr);
    util.SetBrowseWindowTitles(this, GetConnection(), sql);
    // Execute is not given the statement: it is left with the application as the pending SQL,
    // which therefore has to be set before the call. The cursors of the former run are released
    // before it too.
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetPendingSql(sql);
    pResult->ReleaseCursors(FALSE);
    util.SetCursor(IDC_APPSTARTING);
    pResult->Execute(FALSE, this);
    ShowUpdateableState();
    if (m_nRunTimer != 0 && GetSafeHwnd())
        KillTimer(m_nRunTimer);
    // Back to 0, so that a later run does not stop a timer by an old number.
    m_nRunTimer = 0;
    util.SetCursor(IDC_ARROW);
    if (GetSafeHwnd())
        SetFocus();
    return TRUE;
}

// ---- Commit and rollback ------------------------------------------------------------------------

void CSampleView::OnCommit()
{
    if (AResultViewServices* pResult = EndTransaction(TRUE))
        // Whatever the outcome, the written cells show as ordinary cells again.
        pResult->RestoreChangedCells();
}

void CSampleView::OnRollback()
{
    EndTransaction(FALSE);
}

AResultViewServices* CSampleView::EndTransaction(BOOL bCommit)
{
    AResultViewServices* pResult = GetResultServices();
    // Null means that nothing was tried, because a statement is running or the result view has no
    // connection of its own. A returned view means only that the end of the transaction was
    // attempted, not that it succeeded.
    if (IsRunning() || !pResult || !pResult->GetOwnConnection())
        return nullptr;
    EndTransactionOfKind(bCommit);
    return pResult;
}

// ---- Labels, new windows and the end of a run ---------------------------------------------------

void CSampleView::ShowRowCount(CWnd* pFrame, int nRows, AResultViewServices* pResultView)
{
    auto* pChild = dynamic_cast<AChildFrm*>(pFrame ? pFrame : GetParentFrame());
    CLabel* pLabel = pChild ? pChild->GetRowCountLabel() : nullptr;
    if (!pLabel || !pLabel->GetSafeHwnd())
        return;
    const BOOL bFilterRow =
        pResultView && pResultView->GetGridCtrl() && pResultView->GetGridCtrl()->GetAutoFilter();
    // An empty result shows "# 0", with its filter row as well.
    if (pResultView && pResultView->IsEmptyResult())
        nRows = bFilterRow ? 2 : 1;
    CString text;
    if (nRows == -1)
        text = AfxLoadText(kPartialRows);
    else
        text.Format("# %i", bFilterRow ? nRows - 2 : nRows - 1);
    pLabel->SetFontBold(TRUE).SetSunken(TRUE).SetBorder(TRUE);
    pLabel->SetTextColor(bFilterRow ? RGB(255, 0, 0) : RGB(0, 0, 0));
    pLabel->SetText(text);
}

void CSampleView::RunInNewResultWindow(const CString& text, BOOL bStart)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (!pApp)
        return;
    pApp->SetBrowseNextFile(TRUE);
    // The connection is kept, so the user is asked at most once while this editor has one; further
    // windows use it again. Without a connection no window is opened.
    if (!m_pHandedConnection)
        m_pHandedConnection = AUtil().GetConnectionOrAsk();
    AConnection* pConnection = m_pHandedConnection;
    if (!pConnection)
        return;
    // OpenBrowseTemplate takes no arguments, so the connection is left with the application before
    // the call. The new window is then looked up as the active MDI child.
    pApp->SetPendingConnection(pConnection);
    pApp->OpenBrowseTemplate();
    AMainFrameServices* pMain = pApp->GetMainFrame();
    CMDIChildWnd* pChild = pMain ? pMain->MDIGetActive() : nullptr;
    auto* pEditor = pChild ? dynamic_cast<CSampleView*>(pChild->GetActiveView()) : nullptr;
    if (!pEditor)
    {
        // The result view may hold the focus; the editor is the document's first view.
        auto* pGrid = pChild ? dynamic_cast<AResultViewServices*>(pChild->GetActiveView()) : nullptr;
        CDocument* pDoc = pGrid ? pGrid->GetDocument() : nullptr;
        POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
        pEditor = pos ? dynamic_cast<CSampleView*>(pDoc->GetNextView(pos)) : nullptr;
    }
    AResultViewServices* pResult = pEditor ? pEditor->GetResultServices() : nullptr;
    if (!pEditor || !pResult)
        return;
    if (CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer())
    {
        pEditor->ReplaceAllText(text);
        // Set after ReplaceAllText, once the new text is in the buffer.
        pBuffer->SetModified(TRUE);
    }
    if (CSampleDoc* pDoc = pEditor->GetDocument())
        pDoc->SetModifiedFlag(TRUE);
    // Syntax, server kind and connection must all be in place before OnStartSql, which chooses its
    // way by the kind and runs on the result view beside the new editor.
    pEditor->SetSourceType(pConnection->GetSyntaxType());
    pEditor->SetServerKind(pConnection->GetKind());
    pEditor->m_pHandedConnection = m_pHandedConnection;
    pResult->OpenOwnConnection(pConnection, pConnection->GetKind());
    if (bStart)
        pEditor->OnStartSql();
}

void CSampleView::EndRun(CWnd* pFrame)
{
    // The running state ends first, even if no frame is found below. Without pFrame the active MDI
    // window is used, and a window that is not an AChildFrm, or none at all, is passed over.
    SetRunning(FALSE);
    CWnd* pTarget = pFrame;
    if (!pTarget)
    {
        ATarvikAppServices* pApp = TarvikApp();
        AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
        pTarget = pMain ? pMain->MDIGetActive() : nullptr;
    }
    if (auto* pChild = dynamic_cast<AChildFrm*>(pTarget))
        pChild->SetCloseLockMessage(0);
}

// ---- Forwarded commands -------------------------------------------------------------------------

void CSampleView::OnOpenSqlEditor()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
        pMain->OnOpenSqlEditor();
}

void CSampleView::OnSqlHistory()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
        pMain->ShowSqlHistory();
}

void CSampleView::OnGenerateWhere()
{
    if (AResultViewServices* pResult = GetResultServices())
        pResult->OnGenerateWhere();
}

void CSampleView::OnOpenIntoBrowser()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    if (!pMain)
        return;
    pApp->SetBrowseFromEditor(TRUE);
    // SendMessage returns only when the command has been handled, so the flag is set for exactly
    // this command. With a posted message it would be cleared again before the command ran.
    pMain->SendMessage(WM_COMMAND, 1199);
    pApp->SetBrowseFromEditor(FALSE);
}

void CSampleView::OnRunDebugger()
{
    OnStartSql();
}

void CSampleView::OnAcceptedCommand() {}

// ---- Command availability -----------------------------------------------------------------------

namespace
{
BOOL debuggerRunning()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    // FALSE also when there is no application or main frame yet, so the handlers below then act as
    // with a stopped debugger.
    return pMain && pMain->IsDebuggerRunning();
}
} // namespace

void CSampleView::OnUpdateStartSql(CCmdUI* pCmdUI)
{
    const BOOL bDebugger = debuggerRunning();
    if (!bDebugger)
        m_bDebuggedEditor = FALSE;
    // While the debugger runs, only an editor in debug run mode keeps this command.
    pCmdUI->Enable(!bDebugger || m_bDebugRunMode);
}

void CSampleView::OnUpdateCommit(CCmdUI* pCmdUI)
{
    // Must come before Enable: with a flag left from a finished debugger run the command would
    // stay grayed until the next update.
    if (!debuggerRunning())
        m_bDebuggedEditor = FALSE;
    AResultViewServices* pResult = GetResultServices();
    const BOOL bEditing = pResult && pResult->IsGridEditing();
    // Commit also waits until the cell being edited is finished; OnUpdateRollback has no such
    // condition.
    pCmdUI->Enable(!bEditing && !m_bDebuggedEditor);
}

void CSampleView::OnUpdateRollback(CCmdUI* pCmdUI)
{
    if (!debuggerRunning())
        m_bDebuggedEditor = FALSE;
    pCmdUI->Enable(!m_bDebuggedEditor);
}

void CSampleView::OnUpdateSaveObject(CCmdUI* pCmdUI)
{
    if (!debuggerRunning())
        m_bDebuggedEditor = FALSE;
    // Type 3 is the node type that DropTreeElement loads as a file; such an editor does not offer
    // this command.
    pCmdUI->Enable(!m_bDebuggedEditor && !IsRunning() && m_nElementType != 3);
}

void CSampleView::OnUpdateDebuggerStep(CCmdUI* pCmdUI)
{
    // A step needs debug run mode and no statement running. OnUpdateStopDebugger asks only for the
    // mode, so stopping stays possible during a run.
    pCmdUI->Enable(!IsRunning() && m_bDebugRunMode);
}

void CSampleView::OnUpdateStopDebugger(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bDebugRunMode);
}

void CSampleView::OnUpdateNever(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CSampleView::OnUpdateNotReadOnly(CCmdUI* pCmdUI)
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    // Without a buffer the command stays enabled; only a buffer that is read-only grays it.
    pCmdUI->Enable(!(pBuffer && pBuffer->IsReadOnly()));
}

void CSampleView::OnUpdateUpdateableSwitch(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(IsUpdateableOn() ? 1 : 0);
}

void CSampleView::OnUpdateNorqSwitch(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bNorqEngineOn ? 1 : 0);
}

void CSampleView::OnUpdateQuotedIdentifier(CCmdUI* pCmdUI)
{
    // The same test as in OnContextMenu, so the command and the context menu item agree.
    pCmdUI->Enable(QuotedIdentifierStep() != nullptr);
    pCmdUI->SetCheck(m_nQuotedIdentifier ? 1 : 0);
}

void CSampleView::OnUpdateAdaptorStatus(CCmdUI* pCmdUI)
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    // Grayed only in adaptor mode; without a main frame the command is enabled.
    pCmdUI->Enable(!(pMain && pMain->IsAdaptorMode()));
}

void CSampleView::OnUpdateAlways(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
