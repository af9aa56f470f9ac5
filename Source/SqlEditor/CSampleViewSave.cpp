// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView's Save object command for stored code (the save step of the kind's
// row: Oracle's), the save-request poll (timer 1075) that ends the editor's run once the save
// worker has finished, the flush of the compile-error lines collected meanwhile (timer 2027), and
// the cancel of a running save (see the Save object block of CSampleView.h). User-interface thread.
#include "SqlEditor/CSampleView.h"

#include "Frames/AChildFrm.h"
#include "Services/AResultViewServices.h"
#include "Services/AMainFrameServices.h"
#include "CSampleDoc.h"
#include "Services/AAllElements.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "Services/ATreeHost.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AUtilKinds.h"
#include "Connection/AConnection.h"
#include "SqlEditor/CUIThreadOracleExecute.h"

#include <atomic>
#include <mutex>

namespace
{
constexpr UINT kCannotStartThread = 756; // "Can not start new thread. ..."
constexpr UINT kSaveRunning = 757;       // "A saverequest is running. ..."
constexpr UINT kSaveCanceled = 758;      // "Request has been canceled. ..."

AMainFrameServices* mainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

// TRUE when a record of the work bar holds the node; never for null.
BOOL isRegistered(const ATreeHost& workBar, const ATreeElement* pNode)
{
    return pNode != nullptr && workBar.FindElementEntry(pNode) != nullptr;
}

// One flush at a time in the whole program.
std::atomic<bool> g_bFlushing{false};
} // namespace

void CSampleView::StartSavePoll()
{
    m_nSavePollTimer = SetTimer(kSavePollTimer, 1, nullptr);
    m_nOutputFlushTimer = SetTimer(kOutputFlushTimer, 1, nullptr);
}

CString CSampleView::BeginSaveRequest()
{
    if (AMainFrameServices* pMain = mainFrame())
        pMain->ClearOutput();
    AUtil().SetCursor(IDC_WAIT);
    CString text;
    const int nLast = GetLineCount() - 1;
    if (nLast >= 0)
        GetTextRange(CPoint(0, 0), CPoint(GetLineLength(nLast), nLast), text);
    return text;
}

AChildFrm* CSampleView::LockForSaveRequest()
{
    SetRunning(TRUE);
    auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame());
    if (pFrame)
        pFrame->SetCloseLockMessage(kSaveRunning);
    // The poll ends the run when the worker is done, and the flush writes what it collected.
    StartSavePoll();
    return pFrame;
}

void CSampleView::SaveDidNotStart()
{
    EndRun(GetParentFrame());
    KillTimer(kSavePollTimer);
    KillTimer(kOutputFlushTimer);
    m_nSavePollTimer = static_cast<UINT_PTR>(-1);
    m_nOutputFlushTimer = static_cast<UINT_PTR>(-1);
    AUtil().ShowErrorById(kCannotStartThread);
}

void CSampleView::OnSaveObject()
{
    AConnection* pConnection = GetConnection();
    const AUtilKinds::Kind* pKind = AUtilKinds::Find(m_nDatabaseKind);
    if (pConnection == nullptr || pKind == nullptr || pKind->pSaveStoredUnit == nullptr ||
        m_pSaveThread != nullptr)
        return;
    // After a refresh of the tree the unit's node is gone while its parent is still there: the
    // save goes with a node of the parent's kind on the same connection.
    AMainFrameServices* pMain = mainFrame();
    ATreeHost* pWorkBar = pMain ? pMain->GetTreeHost() : nullptr;
    if (pWorkBar && m_pParentElement && !isRegistered(*pWorkBar, GetTreeElement()) &&
        isRegistered(*pWorkBar, m_pParentElement))
        m_pTreeElement = pWorkBar->FindElementByConnection(pConnection, m_pParentElement->GetElementType());
    const CString text = BeginSaveRequest();
    AChildFrm* pFrame = LockForSaveRequest();
    m_pSaveThread = pKind->pSaveStoredUnit(pConnection, text, GetTreeElement(), this, pFrame, &m_strSchema,
                                           &m_strObjectName, m_nElementType);
    if (CSampleDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag(FALSE);
    if (m_pSaveThread == nullptr)
        SaveDidNotStart();
    AUtil().SetCursor(IDC_ARROW);
}

void CSampleView::OnCancelSql()
{
    // With a result view the cancel is the result view's; without one only a running save is
    // cancelled.
    CSampleDoc* pDoc = GetDocument();
    POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    if (pos)
        pDoc->GetNextView(pos);
    if (pos == nullptr)
    {
        CancelSaveRequest();
        return;
    }
    if (auto* pResult = dynamic_cast<AResultViewServices*>(pDoc->GetNextView(pos)))
        pResult->CancelBrowse();
}

void CSampleView::OnUpdateCancelRunningSql(CCmdUI* pCmdUI)
{
    // The debugged editor's run is the debugger's: it has its own stop.
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    const BOOL bDebugged = pMain && pMain->IsDebuggerRunning() && IsDebuggedEditor();
    pCmdUI->Enable(IsRunning() && !bDebugged);
}

BOOL CSampleView::CancelSaveRequest()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (m_pSaveThread == nullptr || pApp == nullptr ||
        AAllElements::GetDatabaseTypeOfElement(m_nElementType) != 1)
        return FALSE;
    {
        // The worker may have ended and been swept: only a listed worker is asked.
        std::lock_guard<std::recursive_mutex> lock(pApp->GetExecuteThreadListLock());
        CObList* pList = pApp->GetExecuteThreadList();
        if (pList->Find(m_pSaveThread) != nullptr)
            if (auto* pOracle = dynamic_cast<CUIThreadOracleExecute*>(m_pSaveThread))
                pOracle->CancelStatement();
    }
    SetSaveCancel(TRUE);
    return TRUE;
}

BOOL CSampleView::PollSaveRequest()
{
    if (!IsSaveBusy() || !IsSaveDone())
        return FALSE;
    SetSaveDone(FALSE);
    SetSaveBusy(FALSE);
    KillTimer(kSavePollTimer);
    m_nSavePollTimer = static_cast<UINT_PTR>(-1);
    EndRun(GetParentFrame());
    ATarvikAppServices* pApp = TarvikApp();
    if (IsSaveCancel())
    {
        if (AMainFrameServices* pMain = mainFrame())
            pMain->ShowOutputText(AfxLoadText(kSaveCanceled));
    }
    else if (pApp)
    {
        // The unit now exists as saved: the editor stands for it from here on.
        pApp->SetFormElement(GetTreeElement(), FALSE);
        pApp->SetAlterMode(TRUE);
        if (CSampleDoc* pDoc = GetDocument())
            pDoc->SetTitle("");
    }
    m_pSaveThread = nullptr;
    return TRUE;
}

void CSampleView::FlushCompileErrors()
{
    bool expected = false;
    if (!g_bFlushing.compare_exchange_strong(expected, true))
        return;
    AMainFrameServices* pMain = mainFrame();
    CStringArray lines;
    if (pMain && pMain->TakePendingCompileErrors(lines))
        for (int i = 0; i < lines.GetSize(); ++i)
            pMain->ShowOutput(&lines[i]);
    // The lines come while the save runs: the flush ends once the poll has seen it finished.
    if (m_pSaveThread == nullptr)
    {
        KillTimer(kOutputFlushTimer);
        m_nOutputFlushTimer = static_cast<UINT_PTR>(-1);
    }
    g_bFlushing.store(false);
}
