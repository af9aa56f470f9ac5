// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's "Extract DDL from objects" run (32846) and the service that
// puts one generator's script into the script window of its connection. The dialog, the
// collecting, the duplicate test and the order run on the user-interface thread; the nodes'
// catalogue reads while collecting and each script, written by its generator, run on a worker
// (AUtil::RunInWorker) while this thread serves the worker's carried calls, paints, serves the
// progress window (whose Cancel stops the run) and holds other input back. During a run only the
// run touches the extract list, and the roots of its connections are not disconnected or removed.
#include "CMainFrame.h"

#include "Frames/AChildFrm.h"
#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"
#include "Dialogs/AExtractDDLDlg.h"
#include "Dialogs/AInitialPasswordDlg.h"
#include "Dialogs/AMessage.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Windows/ViewContainer.h"

#include "Connection/AConnection.h"
#include "core/CObList.h"
#include "core/WinTime.h"
#include "ui/CMDIChildWnd.h"

#include <algorithm>
#include <set>
#include <vector>

namespace
{
constexpr UINT kProgressIcon = 5200;
constexpr UINT kCaption = 1182;        // "Extract all selected objects"
constexpr UINT kReading = 1183;        // "Read selected objects for extract DDL"
constexpr UINT kDuplicates = 1184;     // "Delete duplicate objects"
constexpr UINT kWriting = 1185;        // "Now extract all DDL statements"
constexpr UINT kSorting = 1186;        // "Sorting objects for correct processing order"
constexpr UINT kCancelQuestion = 1167; // "Are you sure, you want to interrupt the extract DDL request ?"
constexpr UINT kWriteFailed = 61306;
constexpr DWORD kRepaintMs = 100; // a script window is repainted at most ten times a second

// The generators whose scripts create accounts and so write the initial password.
bool isAccountKind(int nKind)
{
    return nKind == 197 || nKind == 310 || nKind == 1012;
}

// The eleven options, in the options dialog's order.
void applyOptions(ADDLGenerator* pGenerator, const BOOL (&options)[AExtractDDLDlg::kOptionCount])
{
    pGenerator->SetIncludeDrop(options[AExtractDDLDlg::kIncludeDrop]);
    pGenerator->SetPrefixSchema(options[AExtractDDLDlg::kPrefixSchema]);
    pGenerator->SetUseCreateOrReplace(options[AExtractDDLDlg::kUseCreateOrReplace]);
    pGenerator->SetIncludeComments(options[AExtractDDLDlg::kIncludeComments]);
    pGenerator->SetIncludeTablespace(options[AExtractDDLDlg::kIncludeTablespace]);
    pGenerator->SetIncludeStorage(options[AExtractDDLDlg::kIncludeStorage]);
    pGenerator->SetIncludeGrants(options[AExtractDDLDlg::kIncludeGrants]);
    pGenerator->SetIncludeConstraints(options[AExtractDDLDlg::kIncludeConstraints]);
    pGenerator->SetDisableConstraints(options[AExtractDDLDlg::kDisableConstraints]);
    pGenerator->SetIncludeTriggers(options[AExtractDDLDlg::kIncludeTriggers]);
    pGenerator->SetIncludeIndexes(options[AExtractDDLDlg::kIncludeIndexes]);
}

// The editors of the open windows flagged as script windows (of one connection, or of all).
template <class F> void forEachScriptWindow(F&& fn)
{
    CTarvikApp* pApp = TarvikGetApp();
    CObList* pList = pApp ? pApp->GetViewContainerList() : nullptr;
    if (pList == nullptr)
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
    {
        auto* pContainer = static_cast<ViewContainer*>(pList->GetNext(pos));
        auto* pEditor = pContainer && pContainer->IsOutputWindow()
                            ? dynamic_cast<CSampleView*>(pContainer->GetWindow())
                            : nullptr;
        if (pEditor && pEditor->GetSafeHwnd() && fn(pContainer->GetConnection(), pEditor))
            return;
    }
}

CSampleView* scriptWindowOf(const AConnection* pConnection)
{
    CSampleView* pFound = nullptr;
    forEachScriptWindow(
        [&](AConnection* pOf, CSampleView* pEditor)
        {
            pFound = pOf == pConnection ? pEditor : nullptr;
            return pFound != nullptr;
        });
    return pFound;
}

// Appends the text to the script window with its frame active and its view focused, and draws it.
void showInScriptWindow(CMainFrame* pMain, CSampleView* pEditor, const CString& text, BOOL bJoinPrevious)
{
    if (CFrameWnd* pChild = pEditor->GetParentFrame())
        pMain->MDIActivate(pChild);
    pEditor->SetFocus();
    pEditor->AppendText(text, bJoinPrevious);
    pEditor->Invalidate();
    pEditor->UpdateWindow();
}

// A no-run browse window on the connection's root holding the script; it becomes the
// connection's script window. bDuringRun: read-only and disabled until the run ends.
BOOL openScriptWindow(CMainFrame* pMain, AConnection* pConnection, const CString& script, BOOL bDuringRun)
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = pMain->GetWorkBarDlg();
    ATreeElement* pRoot = pWorkBar && pConnection ? pWorkBar->FindRootByConnection(pConnection) : nullptr;
    if (pApp == nullptr || pRoot == nullptr)
        return FALSE;
    if (pRoot->GetTreeItem())
    {
        pWorkBar->GetWorkTree()->SelectItem(pRoot->GetTreeItem());
        pWorkBar->SetActiveElement(pRoot->GetTreeItem());
    }
    pApp->SetFormElement(nullptr, FALSE);
    pApp->SetNewViewSyntax(pConnection->GetSyntaxType());
    pApp->SetNewViewServerKind(pConnection->GetKind());
    // The window starts empty and takes the script as the later ones are taken: appended, so
    // that it holds the script exactly (line ends included) as one undo step.
    pApp->SetPendingSql(CString());
    pApp->SetAlterMode(TRUE);
    pApp->SetSkipNextRun();
    CMDIChildWnd* pBefore = pMain->MDIGetActive();
    const BOOL bOpened = pApp->OpenBrowseTemplate();
    // Nothing of the hand-over may reach a later window.
    pApp->TakeSkipNextRun();
    auto* pFrame = bOpened ? dynamic_cast<AChildFrm*>(pMain->MDIGetActive()) : nullptr;
    auto* pEditor =
        pFrame && pFrame != pBefore ? dynamic_cast<CSampleView*>(pFrame->GetEditorView()) : nullptr;
    ViewContainer* pContainer = pEditor ? pEditor->GetViewTag().GetContainer() : nullptr;
    if (pContainer == nullptr)
        return FALSE;
    pContainer->SetOutputWindow(TRUE);
    pEditor->AppendText(script);
    if (bDuringRun)
    {
        pEditor->SetReadOnly(TRUE);
        pEditor->EnableWindow(FALSE);
    }
    return TRUE;
}
} // namespace

// What one extract run holds while it runs.
struct CMainFrame::ExtractRun
{
    explicit ExtractRun(CMainFrame* pMain) : pFrame(pMain), progress(pMain) {}

    // Collects, removes duplicates, orders and writes; FALSE when it stopped early.
    BOOL Run(CTarvikApp* pApp, AWorkBarDlg* pWorkBar, AExtractList& list,
             const BOOL (&options)[AExtractDDLDlg::kOptionCount]);
    // The progress window's message.
    void Show(UINT nMessage);
    // The nodes' generators on the list; FALSE when a node failed or the user cancelled.
    BOOL Collect(CTarvikApp* pApp, AWorkBarDlg* pWorkBar);
    // Deletes the later of two generators of the same object; FALSE when the user cancelled.
    BOOL RemoveDuplicates(CTarvikApp* pApp, AExtractList& list);
    // Writes every script, those appended meanwhile last; FALSE when it stopped early.
    BOOL WriteAll(CTarvikApp* pApp, AExtractList& list, const BOOL (&options)[AExtractDDLDlg::kOptionCount]);
    // The initial password of the account scripts; FALSE on Cancel.
    BOOL AskPassword();
    // Keeps a script for its connection's script window until the next ShowHeld.
    void Hold(const AConnection* pConnection, const CString& script, BOOL bWindowOpened);
    // Appends the scripts held to their windows: bNow, or when the windows were last drawn a
    // tenth of a second ago or longer.
    void ShowHeld(BOOL bNow);

    CMainFrame* pFrame;
    AMessage progress;
    std::set<const AConnection*> connections; // what the run's generators and nodes work on
    // The scripts of a script window not yet appended to it. Appending and drawing after every
    // script would cost more than writing it, so the windows take them at most ten times a
    // second; everything the run appends to one window is one undo step.
    struct Held
    {
        const AConnection* pConnection;
        CString text;
        BOOL bAppended; // the run has appended to the window: the next text joins that step
    };
    std::vector<Held> held;
    DWORD dwLastShown = 0;
    BOOL bShownOnce = FALSE;
    BOOL bPasswordAsked = FALSE;
    BOOL bProgressStarted = FALSE;
};

BOOL CMainFrame::ExtractRun::Run(CTarvikApp* pApp, AWorkBarDlg* pWorkBar, AExtractList& list,
                                 const BOOL (&options)[AExtractDDLDlg::kOptionCount])
{
    Show(kReading);
    if (!Collect(pApp, pWorkBar))
        return FALSE;
    Show(kDuplicates);
    if (!RemoveDuplicates(pApp, list))
        return FALSE;
    Show(kSorting);
    if (pApp->IsCancelRequested())
        return FALSE;
    list.SortByOrder(list.GetCount());
    Show(kWriting);
    return WriteAll(pApp, list, options);
}

void CMainFrame::ExtractRun::Show(UINT nMessage)
{
    if (progress.GetSafeHwnd())
        progress.SetMessage(AfxLoadText(nMessage));
}

BOOL CMainFrame::ExtractRun::Collect(CTarvikApp* pApp, AWorkBarDlg* pWorkBar)
{
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    auto extract = [&](ATreeElement* pNode)
    {
        if (pNode->GetConnection())
            connections.insert(pNode->GetConnection());
        return pNode->OnExtractObject();
    };
    if (!pTree->HasMultipleSelection())
    {
        ATreeElement* pActive = pWorkBar->GetActiveElement();
        return pActive == nullptr || extract(pActive);
    }
    for (HTREEITEM hItem = pTree->GetFirstSelectedItem(); hItem; hItem = pTree->GetNextSelectedItem(hItem))
    {
        if (pApp->IsCancelRequested())
            return FALSE;
        ATreeElement* pNode = pWorkBar->GetElement(hItem);
        if (pNode && !extract(pNode))
            return FALSE;
    }
    return TRUE;
}

BOOL CMainFrame::ExtractRun::RemoveDuplicates(CTarvikApp* pApp, AExtractList& list)
{
    for (INT_PTR i = 0; i < list.GetCount();)
    {
        if (pApp->IsCancelRequested())
            return FALSE;
        ADDLGenerator* pGenerator = list.GetAt(i);
        connections.insert(pGenerator->GetConnection());
        if (list.MarkSeen(pGenerator))
            ++i;
        else
            list.RemoveAt(i);
    }
    return TRUE;
}

BOOL CMainFrame::ExtractRun::AskPassword()
{
    ShowHeld(TRUE);
    AInitialPasswordDlg dialog(pFrame);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    ADDLGenerator::SetInitialPassword(dialog.GetPassword());
    bPasswordAsked = TRUE;
    return TRUE;
}

void CMainFrame::ExtractRun::Hold(const AConnection* pConnection, const CString& script, BOOL bWindowOpened)
{
    auto it =
        std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.pConnection == pConnection; });
    if (it == held.end())
        it = held.insert(held.end(), Held{pConnection, CString(), FALSE});
    if (bWindowOpened)
        it->bAppended = TRUE; // the window was opened with the script
    else
        it->text += script;
}

void CMainFrame::ExtractRun::ShowHeld(BOOL bNow)
{
    const DWORD dwNow = GetTickCount();
    if (!bNow && bShownOnce && dwNow - dwLastShown < kRepaintMs)
        return;
    for (Held& h : held)
    {
        if (h.text.IsEmpty())
            continue;
        if (CSampleView* pEditor = scriptWindowOf(h.pConnection))
        {
            showInScriptWindow(pFrame, pEditor, h.text, h.bAppended);
            h.bAppended = TRUE;
        }
        h.text.Empty();
    }
    dwLastShown = GetTickCount();
    bShownOnce = TRUE;
}

BOOL CMainFrame::ExtractRun::WriteAll(CTarvikApp* pApp, AExtractList& list,
                                      const BOOL (&options)[AExtractDDLDlg::kOptionCount])
{
    const INT_PTR nCollected = list.GetCount();
    AStatusBar* pBar = pFrame->GetStatusBarPointer();
    bProgressStarted = pBar && !pBar->IsProgressActive() && nCollected > 0;
    if (bProgressStarted)
        pBar->BeginProgress(1, static_cast<int>(nCollected));
    for (INT_PTR i = 0; i < nCollected; ++i)
        if (isAccountKind(list.GetAt(i)->GetObjectKind()))
        {
            if (!AskPassword())
                return FALSE;
            break;
        }
    int nWritten = 0;
    // By index: what the generators append while they write is reached at the end.
    for (INT_PTR i = 0; i < list.GetCount();)
    {
        if (pApp->TakeCancelRequest())
            return FALSE;
        ADDLGenerator* pGenerator = list.GetAt(i);
        if (i >= nCollected)
        {
            connections.insert(pGenerator->GetConnection());
            // An appended generator of an object the run already holds (an index queued by its
            // table as well as by the schema) is written once.
            if (!list.MarkSeen(pGenerator))
            {
                list.RemoveAt(i);
                continue;
            }
        }
        if (isAccountKind(pGenerator->GetObjectKind()) && !bPasswordAsked && !AskPassword())
            return FALSE;
        applyOptions(pGenerator, options);
        if (!pFrame->WriteGeneratedScript(pGenerator))
            return FALSE;
        if (bProgressStarted)
            pBar->SetProgressPos(++nWritten);
        ++i;
    }
    return TRUE;
}

BOOL CMainFrame::IsConnectionInExtract(const AConnection* pConnection) const
{
    return m_pExtractRun != nullptr && pConnection != nullptr &&
           m_pExtractRun->connections.count(pConnection) != 0;
}

CWnd* CMainFrame::GetExtractProgressWindow()
{
    return m_pExtractRun != nullptr && m_pExtractRun->progress.GetSafeHwnd() ? &m_pExtractRun->progress
                                                                             : nullptr;
}

void CMainFrame::OnExtractObjects()
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    // One run at a time: the list and its windows belong to the run that goes on.
    if (pApp == nullptr || pWorkBar == nullptr || m_pExtractRun != nullptr)
        return;
    BOOL options[AExtractDDLDlg::kOptionCount] = {};
    {
        ATreeElement* pActive = pWorkBar->GetActiveElement();
        AConnection* pActiveConnection = pActive ? pActive->GetConnection() : nullptr;
        AExtractDDLDlg dialog(this);
        dialog.SetActiveConnectionKind(pActiveConnection ? pActiveConnection->GetKind() : DBKIND_NONE);
        if (dialog.DoModal() != IDOK)
            return;
        for (int i = 0; i < AExtractDDLDlg::kOptionCount; ++i)
            options[i] = dialog.IsOptionOn(i);
    }
    AUtil util;
    util.SetCursor(IDC_APPSTARTING);
    AExtractList& list = *pApp->GetExtractList();
    list.RemoveAll();

    ExtractRun run(this);
    m_pExtractRun = &run;
    if (run.progress.Create(kProgressIcon))
    {
        run.progress.SetCaption(AfxLoadText(kCaption));
        run.progress.SetCancelQuestion(AfxLoadText(kCancelQuestion));
    }
    // The line end every script of the run is written with.
    ADDLGenerator::FixLineEnd(util.GetLineEnd());
    run.Run(pApp, pWorkBar, list, options);
    run.ShowHeld(TRUE);

    // The same end after a complete run and after a stop: generators not yet run go unrun.
    list.RemoveAll();
    if (AStatusBar* pBar = GetStatusBarPointer(); pBar && run.bProgressStarted)
    {
        pBar->EndProgress();
        pBar->RedrawWindow();
    }
    forEachScriptWindow(
        [](AConnection*, CSampleView* pEditor)
        {
            pEditor->SetReadOnly(FALSE);
            pEditor->EnableWindow(TRUE);
            return false;
        });
    ADDLGenerator::SetInitialPassword(CString());
    ADDLGenerator::ReleaseLineEnd();
    m_pExtractRun = nullptr;
    if (run.progress.GetSafeHwnd())
        run.progress.DestroyWindow();
    util.SetCursor(IDC_ARROW);
}

BOOL CMainFrame::WriteGeneratedScript(ADDLGenerator* pGenerator)
{
    if (pGenerator == nullptr)
        return FALSE;
    AConnection* pConnection = pGenerator->GetConnection();
    AUtil util;
    AUtil::WorkerOptions options;
    if (m_pExtractRun != nullptr)
    {
        CTarvikApp* pApp = TarvikGetApp();
        options.pInputWindow = &m_pExtractRun->progress;
        options.fnCancelRequested = [pApp] { return pApp && pApp->TakeCancelRequest(); };
        // As the result view's Stop does: the client's own cancel, sent again while the script
        // goes on (a cancel that reaches the server before the statement is lost).
        options.fnCancel = [pConnection] { AUtil().CancelRunningStatement(pConnection); };
        options.dwCancelRepeatMs = AUtil::kCancelRepeatMs;
    }
    CString script, error;
    const int nEnd =
        util.RunInWorker([pGenerator, &script] { script = pGenerator->GetCreateScript(); }, options, &error);
    if (nEnd == AUtil::kWorkerCancelled)
    {
        util.ResetAfterCancel(pConnection);
        return FALSE;
    }
    if (nEnd == AUtil::kWorkerFailed)
    {
        if (m_pExtractRun != nullptr)
            m_pExtractRun->ShowHeld(TRUE);
        CString text;
        text.Format(kWriteFailed, error.GetString());
        util.ShowError(text);
        return FALSE;
    }
    if (CSampleView* pEditor = scriptWindowOf(pConnection))
    {
        if (m_pExtractRun == nullptr)
            showInScriptWindow(this, pEditor, script, FALSE);
        else
        {
            m_pExtractRun->Hold(pConnection, script, FALSE);
            m_pExtractRun->ShowHeld(FALSE);
        }
        return TRUE;
    }
    if (!openScriptWindow(this, pConnection, script, m_pExtractRun != nullptr))
        return FALSE;
    if (m_pExtractRun != nullptr)
        m_pExtractRun->Hold(pConnection, script, TRUE);
    return TRUE;
}
