// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AEditExplainPlanView, the explain-plan window's editor (see
// AEditExplainPlanView.h).
#include "Dialogs/OracleDialogs/AEditExplainPlanView.h"

#include "Services/AMainFrameServices.h"
#include "SqlEditor/CSampleDoc.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "core/CCmdUI.h"

// Feeds SQL text from an editor pane to the explain form that shares its document. The text comes
// from the main frame at the initial update, and a flag carries the wish for a first run over to
// activation. The commands for selection, whole text and caret line all end in HandToForm, which
// looks the form up anew on each call. The message map also greys the transaction commands and
// swallows three others.
IMPLEMENT_DYNCREATE(AEditExplainPlanView, CSampleView)

BEGIN_MESSAGE_MAP(AEditExplainPlanView, CSampleView)
ON_COMMAND(CSampleView::kExecuteCommand, OnExplain)
ON_UPDATE_COMMAND_UI(CSampleView::kExecuteCommand, OnUpdateUnchanged)
ON_COMMAND(CSampleView::kStartSqlCommand, OnExplain)
ON_UPDATE_COMMAND_UI(CSampleView::kStartSqlCommand, OnUpdateEnabled)
ON_COMMAND(CSampleView::kRunCurrentLineCommand, OnExplainLine)
ON_UPDATE_COMMAND_UI(CSampleView::kCommitCommand, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(CSampleView::kRollbackCommand, OnUpdateDisabled)
ON_COMMAND(32851, OnNothing)
ON_COMMAND(32857, OnNothing)
ON_COMMAND(32970, OnNothing)
ON_UPDATE_COMMAND_UI(32851, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(32857, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(32970, OnUpdateDisabled)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
AMainFrameServices* mainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}
} // namespace

void AEditExplainPlanView::OnInitialUpdate()
{
    CSampleView::OnInitialUpdate();
    m_bRunOnActivation = FALSE;
    AMainFrameServices* pMain = mainFrame();
    CString statement = pMain ? pMain->GetExplainText() : CString();
    if (!statement.IsEmpty())
    {
        statement.Replace("\r\n", "\n");
        ReplaceAllText(statement);
        SetCursorPos(CPoint(0, 0));
        SetSelection(CPoint(0, 0), CPoint(0, 0));
        // Set only when text arrived, so a window opened empty activates without running anything.
        m_bRunOnActivation = TRUE;
    }
    // Emptying the held text makes the hand-over a one-time event; otherwise the next explain
    // window would load and run the same statement.
    if (pMain)
        pMain->SetExplainText(-1, CString());
    if (CSampleDoc* pDoc = GetDocument())
        SetFont(pDoc->m_lf);
}

void AEditExplainPlanView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (m_bRunOnActivation)
    {
        // Cleared before the send, because SendMessage returns only after the command has run: a
        // further activation during it, for instance from a message box, must not start a second
        // run.
        m_bRunOnActivation = FALSE;
        SendMessage(WM_COMMAND, kExecuteCommand);
    }
    CSampleView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void AEditExplainPlanView::HandToForm(const CString& text)
{
    CDocument* pDoc = CView::GetDocument();
    POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    CView* pForm = nullptr;
    if (pos)
    {
        // The first GetNextView only steps over the first view and sets pos to null if it was the
        // last. The lookup therefore depends on the order of the views in the document.
        pDoc->GetNextView(pos);
        pForm = pos ? pDoc->GetNextView(pos) : nullptr;
    }
    AUtil util;
    if (auto* pExplain = dynamic_cast<AOracleExplainPlanDlg*>(pForm))
    {
        pExplain->Explain(text);
        util.SetCursor(IDC_ARROW);
        return;
    }
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->ShowMessage("function not implemented yet !");
    util.SetCursor(IDC_ARROW);
}

void AEditExplainPlanView::OnExplain()
{
    AUtil().SetCursor(IDC_WAIT);
    HandToForm(GetSelectionOrAllText());
}

void AEditExplainPlanView::OnExplainLine()
{
    AUtil().SetCursor(IDC_WAIT);
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    CString text;
    const int nLine = GetCursorPos().y;
    // A caret on an empty line, or no buffer, leaves the text empty, and the empty text is still
    // handed on.
    if (pBuffer && nLine >= 0 && nLine < pBuffer->GetLineCount() && pBuffer->GetLineLength(nLine) > 0)
        pBuffer->GetTextRange(nLine, 0, nLine, pBuffer->GetLineLength(nLine), text, "\n");
    HandToForm(text);
}

void AEditExplainPlanView::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void AEditExplainPlanView::OnUpdateEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

// Being found in this map ends the routing, so the base editor's update handler is not asked.
void AEditExplainPlanView::OnUpdateUnchanged(CCmdUI*) {}

void AEditExplainPlanView::OnNothing() {}

void AEditExplainPlanView::OnDestroy()
{
    CSampleView::OnDestroy();
    // Done on destruction so that the main frame does not stay in full screen after its editor is
    // gone.
    if (AMainFrameServices* pMain = mainFrame())
        if (pMain->IsFullScreen())
            pMain->EndFullScreen();
}
