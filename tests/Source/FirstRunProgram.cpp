// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// A tool of the first-run tests (FirstRunTest.cpp), not a test: the workbench program through its
// own entry (TarvikRunProgram, as the tarvik executable starts it: its message loop, its end of the
// session on SIGTERM), driven from inside its loop the way the README's first run goes: Database >
// Connect > Connect to Interbase, OK on the demo profile, Ctrl+M, the statement typed, F9. Once the
// run has ended it writes "ready <rows in the grid>" and goes on as the program does until its
// session ends. Every message box is written as "box: <text>" and answered (OK; No to a question).
// Lines go to standard output, which the test reads; the program's own output goes to standard
// error. Lies beside the tarvik executable, so that it finds the build's installation folder.
// Usage: first_run_program <statement>
#include "ResultView/CBrowseChildFrame.h"
#include "GridCtrl/CGridCtrl.h"
#include "CMainFrame.h"
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "AInterbase/AInterLoginDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "TarvikProgram.h"
#include "ResultView/CUIThreadBrowse.h"

#include "core/KernelObjects.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"
#include "ui/XMessageBoxTestHooks.h"

#include <cstdio>
#include <string>

#include <unistd.h>

namespace
{
constexpr UINT kConnectInterbase = 32898;
std::string g_statement;
std::FILE* g_pLines = nullptr; // the test's lines

void Line(const std::string& text)
{
    std::fputs((text + "\n").c_str(), g_pLines);
    std::fflush(g_pLines);
}

int Answer(LPCTSTR lpszText, UINT nType)
{
    Line(std::string("box: ") + (lpszText ? lpszText : ""));
    const UINT nButtons = nType & MB_TYPEMASK;
    return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? IDNO : IDOK;
}

// The user's steps; "failed <step>" when one cannot be made.
std::string FirstRun()
{
    CTarvikApp* pApp = TarvikGetApp();
    CMainFrame* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    if (!pMain)
        return "failed start";
    AfxSetModalLoopHook(
        [](CWnd* pWnd)
        {
            if (dynamic_cast<AInterLoginDlg*>(pWnd))
                pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
        });
    pMain->SendMessage(WM_COMMAND, kConnectInterbase);
    AfxSetModalLoopHook({});
    AWorkBarDlg* pWorkBar = pMain->GetWorkBarDlg();
    if (!pWorkBar || pWorkBar->PeekActiveElement() == pWorkBar->GetProjectElement())
        return "failed connect";
    CMDIChildWnd* pBefore = pMain->MDIGetActive();
    AfxTestKeyPress(CWnd::GetFocus(), "Ctrl+M");
    AfxPumpTestEvents(1);
    auto* pFrame = dynamic_cast<CBrowseChildFrame*>(pMain->MDIGetActive());
    auto* pEditor =
        pFrame && pFrame != pBefore ? dynamic_cast<CSampleView*>(pFrame->GetEditorView()) : nullptr;
    CMyGridView* pResult = pEditor ? pEditor->GetResultView() : nullptr;
    if (!pResult)
        return "failed editor";
    pEditor->SetFocus();
    AfxTestTypeText(pEditor, g_statement.c_str());
    AfxTestKeyPress(pEditor, "F9");
    // The run's thread carries its steps here while it is waited for.
    if (CUIThreadBrowse* pThread = pResult->GetBrowseThread())
        ::WaitForSingleObject(pThread->m_hThread, INFINITE);
    AfxPumpTestEvents(1);
    return "ready " + std::to_string(pResult->GetGridCtrl()->GetRowCount() - 1);
}

// Looks on from the loop until the program has started, then goes the first run once.
void CALLBACK Step(HWND, UINT, UINT_PTR nId, DWORD)
{
    CTarvikApp* pApp = TarvikGetApp();
    CMainFrame* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    if (!pMain || !pMain->IsWindowVisible() || !pMain->GetWorkBarDlg())
        return;
    ::KillTimer(nullptr, nId);
    Line(FirstRun());
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fputs("usage: first_run_program <statement>\n", stderr);
        return 2;
    }
    g_statement = argv[1];
    // The program's own output stays apart from the lines the test reads.
    g_pLines = ::fdopen(::dup(1), "w");
    if (!g_pLines || ::dup2(2, 1) < 0)
        return 2;
    AfxSetMessageBoxHook([](LPCTSTR lpszText, LPCTSTR, UINT nType) { return Answer(lpszText, nType); });
    AfxSetXMessageBoxHook([](const XMESSAGEBOX_RECORD& box) { return Answer(box.strText, box.nStyle); });
    // The user-interface thread is this one from here on, so that the first step waits in its loop.
    if (!AfxInitUiForTests())
        return 2;
    ::SetTimer(nullptr, 0, 20, Step);
    char* args[] = {argv[0], nullptr};
    return TarvikRunProgram(1, args);
}
