// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ABrowseEditView, the browse window's editor pane (see ABrowseEditView.h):
// the statement scan between terminator lines, the script run and the grid's export.
#include "ResultView/ABrowseEditView.h"

#include "Frames/AChildFrm.h"
#include "ResultView/CMyGridView.h"
#include "Frames/AConnectionSwitcher.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "ResultView/CUIThreadBrowse.h"

#include "core/CCmdUI.h"
#include "ui/WinMsgWait.h"

IMPLEMENT_DYNCREATE(ABrowseEditView, CSampleView)

BEGIN_MESSAGE_MAP(ABrowseEditView, CSampleView)
ON_COMMAND(ABrowseEditView::kStartScriptCommand, OnStartScript)
ON_UPDATE_COMMAND_UI(ABrowseEditView::kStartScriptCommand, OnUpdateStartSql)
ON_COMMAND(ABrowseEditView::kExportCommand, OnExport)
ON_UPDATE_COMMAND_UI(ABrowseEditView::kExportCommand, OnUpdateExport)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kUndefinedStatement = 8668;
constexpr UINT kAskInterrupt = 1364;
constexpr UINT kScriptStopped = 1365;

CString lineText(CCrystalTextBuffer* pBuffer, int nLine)
{
    return CString(pBuffer->GetLineText(nLine), pBuffer->GetLineLength(nLine));
}

CString numberText(int n)
{
    CString text;
    text.Format("%d", n);
    return text;
}
} // namespace

void ABrowseEditView::OnInitialUpdate()
{
    CSampleView::OnInitialUpdate();
    CString statement;
    statement.LoadString(kUndefinedStatement);
    AUtil().SetBrowseWindowTitles(this, GetConnection(), statement);
    auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame());
    if (AConnectionSwitcher* pSwitcher = pFrame ? pFrame->GetConnectionCombo() : nullptr)
        pSwitcher->SetViews(this, GetResultView());
}

BOOL ABrowseEditView::IsTerminatorLine(const CString& line)
{
    CString trimmed(line);
    trimmed.Trim();
    return trimmed == "/" || trimmed == ";";
}

CString ABrowseEditView::GetStatementAt(int nLine, int& nNextLine)
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    const int nCount = pBuffer ? pBuffer->GetLineCount() : 0;
    if (nLine < 0 || nLine >= nCount)
        return CString();
    const CPoint ptLine(0, nLine);
    SetSelection(ptLine, ptLine);
    SetCursorPos(ptLine);
    const int nScan = GetCursorPos().y;

    int nLastRead = -1; // the last non-empty line a scan read
    int nStart = 0;
    for (int i = nScan; i >= 0; --i)
    {
        if (pBuffer->GetLineLength(i) == 0)
            continue;
        nLastRead = i;
        if (IsTerminatorLine(lineText(pBuffer, i)))
        {
            nStart = i + 1;
            break;
        }
    }
    // Without a terminator after it the statement reaches to its last non-empty line: ending it
    // on its first line would cut e.g. the WHERE line off a DELETE.
    int nEnd = nStart;
    for (int i = nStart; i < nCount; ++i)
    {
        if (pBuffer->GetLineLength(i) == 0)
            continue;
        nLastRead = i;
        if (IsTerminatorLine(lineText(pBuffer, i)))
        {
            nEnd = i - 1;
            break;
        }
        nEnd = i;
    }
    if (nStart >= nCount || nEnd >= nCount || nEnd < 0)
        return CString();
    CString text;
    if ((pBuffer->GetLineLength(nEnd) != 0 || nEnd > nStart) && nEnd >= nStart)
        pBuffer->GetTextRange(nStart, 0, nEnd, pBuffer->GetLineLength(nEnd), text, "\n");
    else if (nLastRead >= 0)
    {
        text = lineText(pBuffer, nLastRead);
        text.Trim();
    }
    nNextLine = nEnd + 1;
    return text;
}

void ABrowseEditView::OnStartScript()
{
    ATarvikAppServices* pApp = TarvikApp();
    CMyGridView* pGrid = GetResultView();
    if (!pApp || !pGrid)
        return;
    AUtil util;
    util.SetCursor(IDC_APPSTARTING);
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    int nCurrent = ptStart == ptEnd ? GetCursorPos().y : ptStart.y;
    pGrid->SetStatusError(FALSE);
    pGrid->SetStatusText();
    CString statement;
    BOOL bStarted = TRUE;
    do
    {
        if (pApp->IsCancelRequested())
        {
            util.SetCursor(IDC_ARROW);
            if (util.AskQuestionById(kAskInterrupt) == IDYES)
            {
                CString stopped;
                stopped.LoadString(kScriptStopped);
                pGrid->SetStatusText(stopped, TRUE);
                break;
            }
            util.SetCursor(IDC_APPSTARTING);
        }
        if (CUIThreadBrowse* pThread = pGrid->GetBrowseThread())
        {
            // The grid still runs the previous statement: wait for it or for a message.
            HANDLE hThread = pThread->m_hThread;
            ::MsgWaitForMultipleObjects(1, &hThread, FALSE, INFINITE, QS_ALLINPUT);
            continue;
        }
        // The run that just ended may have failed while messages were served above.
        if (pGrid->IsStatusError())
            break;
        GoToPosition("", "", "", numberText(nCurrent), "0");
        int nNext = nCurrent;
        statement = GetStatementAt(nCurrent, nNext);
        if (nCurrent >= nNext)
        {
            SetRunning(FALSE);
            break;
        }
        nCurrent = nNext;
        if (statement != "/" && statement != ";")
        {
            bStarted = RunStatement(statement);
            if (bStarted && !pGrid->IsStatusError())
                GoToPosition("", "", "", numberText(nNext), "0");
        }
        SetRunning(FALSE);
    } while (!statement.IsEmpty() && bStarted && !pGrid->IsStatusError());
    util.SetCursor(IDC_ARROW);
}

void ABrowseEditView::OnExport()
{
    if (CMyGridView* pGrid = GetResultView())
        pGrid->OnExport();
}

void ABrowseEditView::OnUpdateExport(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
