// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the host procedures of scripts (see AdaptorEngine.h).
#include "Adaptor/Extension/AdaptorEngine.h"

#include "Adaptor/Extension/AScriptCursors.h"
#include "DBUtilities/AUtil.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "SqlEditor/CSampleView.h"
#include "Excel/AExcel.h"
#include "Registry/TraceLog.h"
#include "Windows/ViewContainer.h"

#include "basic/BasicApi.h"

#include "core/CObList.h"
#include "core/Processes.h"
#include "ui/CWinApp.h"
#include "ui/UiThreadCalls.h"

#include <algorithm>
#include <cstdlib>

#include <signal.h>
#include <unistd.h>

namespace
{
// The application's main frame (m_pMainWnd, the frame ATarvikAppServices::GetMainFrame gives once
// start-up made it the main window); null before and after. User-interface thread.
CWnd* MainFrame()
{
    return AfxGetMainWnd();
}

// A command sent to the main frame on the user-interface thread. nHigh keeps its low 16 bits.
void SendCommand(UINT nID, int32_t nHigh = 0)
{
    AdaptorEngine::RunOnUiThread(
        [&]
        {
            // The cast shapes what the frame receives: 70000 arrives as 4464 and -1 as 65535.
            if (CWnd* pFrame = MainFrame())
                pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(nID, static_cast<WORD>(nHigh)), 0);
        });
}

// The registry index of the view (0 the oldest entry); -1 when no entry holds it.
int RegistryIndexOf(CView* pView)
{
    ATarvikAppServices* pApp = TarvikApp();
    CObList* pList = pApp ? pApp->GetViewContainerList() : nullptr;
    if (!pList || !pView)
        return -1;
    int nIndex = 0;
    // Walks from the tail to the head, so with three entries the head has index 2. GetPrev returns
    // the current entry and moves pos on, while the loop header advances nIndex.
    for (POSITION pos = pList->GetTailPosition(); pos != nullptr; ++nIndex)
    {
        auto* pContainer = static_cast<ViewContainer*>(pList->GetPrev(pos));
        if (pContainer && pContainer->GetWindow() == pView)
            return nIndex;
    }
    return -1;
}

// Sends command 1174, so the main frame remembers its active view, and returns that view; null
// without main frame or active view. User-interface thread.
CView* RememberOnUiThread()
{
    CWnd* pMain = MainFrame();
    if (!pMain)
        return nullptr;
    // SendMessage returns only after the command was handled, so GetScriptView below sees the view
    // just remembered.
    pMain->SendMessage(WM_COMMAND, AdaptorEngine::kIdRememberActiveView, 0);
    AMainFrameServices* pFrame = dynamic_cast<AMainFrameServices*>(pMain);
    return pFrame ? pFrame->GetScriptView() : nullptr;
}

AExcel* Excel()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetExcel() : nullptr;
}

void TraceExec(const CString& command, const char* pszOutcome, DWORD nCode)
{
    CString line;
    line.Format("AdaptorEngine::Exec -> %s: %s %lu", command.GetString(), pszOutcome,
                static_cast<unsigned long>(nCode));
    TraceLog(line);
}
} // namespace

// ---- Helpers ----

BOOL AdaptorEngine::IsStopRequested()
{
    // On the user-interface thread the answer is FALSE whatever the interpreter says, so work
    // running there is not cut short by this test.
    return !AfxIsUiThread() && BasicIsStopRequested();
}

// Runs fn on the user-interface thread and returns after it has finished, so callers may capture
// their locals by reference. TRUE means fn ran. After a stop it is skipped, and callers keep
// whatever result they set beforehand.
BOOL AdaptorEngine::RunOnUiThread(const std::function<void()>& fn)
{
    if (AfxIsUiThread())
    {
        fn();
        return TRUE;
    }
    if (BasicIsStopRequested())
        return FALSE;
    BOOL bRan = FALSE;
    const BOOL bCarried = AfxRunOnUiThread(
        [&]
        {
            // The stop may have come while the call waited for its turn.
            if (BasicIsStopRequested())
                return;
            fn();
            bRan = TRUE;
        });
    // bCarried alone is not enough: the call may have been carried over and then left at the stop
    // test without running fn.
    return bCarried && bRan;
}

CView* AdaptorEngine::RememberActiveView()
{
    CView* pView = nullptr;
    // The view stays null after a stop as well, so null does not prove that no view is active.
    RunOnUiThread([&] { pView = RememberOnUiThread(); });
    return pView;
}

// ---- Views ----

int32_t AdaptorEngine::GetViewCount(int32_t, BasicVariant*, BasicVariant* pResult)
{
    // The default is set before the hand-over, so the script gets 0 when a stop skips the lambda
    // or there is no list. The return value is 0 either way; only pResult tells the cases apart.
    pResult->SetInteger(0);
    RunOnUiThread(
        [&]
        {
            ATarvikAppServices* pApp = TarvikApp();
            if (CObList* pList = pApp ? pApp->GetViewContainerList() : nullptr)
                pResult->SetInteger(static_cast<int32_t>(pList->GetCount()) - 2);
        });
    return 0;
}

int32_t AdaptorEngine::GetActualViewIndex(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    RunOnUiThread(
        [&]
        {
            const int nIndex = RegistryIndexOf(RememberOnUiThread());
            // Both -1 (not found) and index 0 (the oldest entry) reach the script as 0.
            if (nIndex > 0)
                pResult->SetInteger(nIndex);
        });
    return 0;
}

int32_t AdaptorEngine::CreateView(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    // The argument is read on the calling thread, before the work moves to the user-interface
    // thread.
    const int32_t nType = pArgs[0].GetInteger();
    RunOnUiThread(
        [&]
        {
            CWnd* pMain = MainFrame();
            if (!pMain)
                return;
            pMain->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
            // The command has been handled by now, so the view that is active afterwards is taken
            // for the new one.
            CView* pView = RememberOnUiThread();
            if (!pView)
                return;
            // Only a CSampleView takes the source type. For any other view the type is ignored and
            // the result is still 1.
            if (auto* pEditor = dynamic_cast<CSampleView*>(pView))
                pEditor->SetSourceType(nType);
            pResult->SetInteger(1);
        });
    return 0;
}

// ---- Output and status-bar progress ----

int32_t AdaptorEngine::Output(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const CString text(pArgs[0].GetString());
    RunOnUiThread(
        [&]
        {
            ATarvikAppServices* pApp = TarvikApp();
            AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
            if (!pFrame || !pFrame->GetSafeHwnd())
                return;
            // A hidden output bar drops the line.
            pFrame->WriteAdaptorOutput(text);
            // 1 means that the text was handed to the frame, not that it is visible.
            pResult->SetInteger(1);
        });
    return 0;
}

int32_t AdaptorEngine::PrepareStatusBar(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    // A count of 0 or less is raised to 1. The result stays 0 whether or not the command reached
    // the frame.
    SendCommand(kIdPrepareStatusBar, std::max(pArgs[0].GetInteger(), 1));
    return 0;
}

int32_t AdaptorEngine::CloseStatusBar(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    SendCommand(kIdCloseStatusBar);
    return 0;
}

int32_t AdaptorEngine::RefreshStatusBar(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    SendCommand(kIdRefreshStatusBar, pArgs[0].GetInteger());
    return 0;
}

// ---- Commands ----

std::vector<std::string> AdaptorEngine::SplitCommand(const CString& command)
{
    // One pass over the text with two flags. bInWord is kept apart from the word's text so that a
    // pair of quotes with nothing between them still yields an empty argument. Blanks separate
    // words only outside quotes, so copy "my file" x gives copy, my file and x.
    std::vector<std::string> words;
    const std::string text(command.GetString());
    std::string word;
    bool bInWord = false;
    bool bQuoted = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (bQuoted)
        {
            // A doubled quote inside quotes stands for one quote character: "say ""hi""" becomes
            // say "hi". The second quote is skipped so that it does not close the quoted part.
            if (c != '"')
                word += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
            {
                word += '"';
                ++i;
            }
            else
                bQuoted = false;
        }
        else if (c == '"')
        {
            // Quotes may open in the middle of a word and do not split it: ab"c d"e is the single
            // word abc de.
            bQuoted = true;
            bInWord = true;
        }
        else if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
        {
            if (bInWord)
                words.push_back(word);
            word.clear();
            bInWord = false;
        }
        else
        {
            // A backslash has no special meaning and is kept like any other character.
            word += c;
            bInWord = true;
        }
    }
    // The last word has no blank after it. If a quote was never closed, everything up to the end
    // of the text belongs to this word.
    if (bInWord)
        words.push_back(word);
    return words;
}

std::string AdaptorEngine::FindProgram(const std::string& name)
{
    if (name.empty())
        return std::string();
    // A name with a slash is taken as a path and returned unchecked, so a wrong one shows only
    // when the process is started.
    if (name.find('/') != std::string::npos)
        return name;
    const char* pszPath = std::getenv("PATH");
    std::string path = pszPath ? pszPath : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // The comparison includes the end of the string so that an empty entry after a trailing colon
    // is visited too. "/bin:" gives /bin and then the current folder, because an empty entry
    // becomes "." below.
    while (start <= path.size())
    {
        size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        std::string folder = path.substr(start, end - start);
        if (folder.empty())
            folder = ".";
        const std::string candidate = folder + "/" + name;
        // The folders are tried in their order in PATH, and the first match wins.
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::string();
}

// Starts a program and waits for it to end. The script's result is 0 in every case; the failure or
// the exit status goes to the trace log only.
int32_t AdaptorEngine::Exec(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const CString command(pArgs[0].GetString());
    // The text names a program and its arguments; no shell sees it, so nothing in it is a
    // variable, a pattern, a pipe or a redirection.
    const std::vector<std::string> words = SplitCommand(command);
    if (words.empty() || IsStopRequested())
        return 0;
    const std::string program = FindProgram(words[0]);
    // argv points into the strings of words, so words must stay unchanged until the process has
    // been started. The first argument stays as the script wrote it, while the path found goes to
    // AfxStartProcess separately. The null entry ends the list.
    std::vector<const char*> argv;
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    argv.push_back(nullptr);
    HANDLE hProcess = program.empty() ? nullptr : AfxStartProcess(program.c_str(), argv.data(), nullptr);
    if (!hProcess)
    {
        TraceExec(command, "could not be started, error", ::GetLastError());
        return 0;
    }
    // The script waits for the program; a stop ends it.
    while (::WaitForSingleObject(hProcess, 50) == WAIT_TIMEOUT)
    {
        // The wait is cut into steps of 50 ms so that a stop is noticed while the program runs. On
        // the user-interface thread IsStopRequested is FALSE, so there the loop lasts until the
        // program ends.
        if (!IsStopRequested())
            continue;
        // A pid of 0 or less would signal a whole process group (or every process).
        const pid_t pid = static_cast<pid_t>(GetProcessId(hProcess));
        if (pid > 0)
        {
            ::kill(pid, SIGTERM);
            // SIGTERM lets the program finish in its own way. If it is still running after
            // kTerminateWait, SIGKILL ends it, and the unlimited wait below then collects the end.
            if (::WaitForSingleObject(hProcess, kTerminateWait) == WAIT_TIMEOUT)
                ::kill(pid, SIGKILL);
        }
        ::WaitForSingleObject(hProcess, INFINITE);
        break;
    }
    DWORD nExit = 0;
    // The exit status has to be read before the handle is closed.
    GetExitCodeProcess(hProcess, &nExit);
    ::CloseHandle(hProcess);
    TraceExec(command, "ended with exit status", nExit);
    return 0;
}

// ---- The result grid's auto filter ----

int32_t AdaptorEngine::PrepareAutofilterReturn(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    const int32_t nAnswer = pArgs[0].GetInteger();
    // The result starts as the script's own answer and becomes 1 once the answer was stored. After
    // a stop, or without an application object, the script gets its answer back.
    pResult->SetInteger(nAnswer);
    RunOnUiThread(
        [&]
        {
            ATarvikAppServices* pApp = TarvikApp();
            if (!pApp)
                return;
            // Only 1 counts as yes; other values such as 2 or -1 are stored as 0.
            pApp->SetAutofilterResult(nAnswer == 1 ? 1 : 0);
            pResult->SetInteger(1);
            // As the script's end does: the running flag cleared, the template tree's note closed.
            // The script itself runs on to its end.
            if (AMainFrameServices* pFrame = pApp->GetMainFrame())
                pFrame->SendMessage(1027, 0, 0);
        });
    return 0;
}

// ---- Excel ----

int32_t AdaptorEngine::CheckExcel(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    RunOnUiThread(
        [&]
        {
            // Only asks for the state and starts nothing; StartExcel is the call that does.
            if (AExcel* pExcel = Excel())
                pResult->SetInteger(pExcel->IsStarted() ? 1 : 0);
        });
    return 0;
}

int32_t AdaptorEngine::StartExcel(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    RunOnUiThread(
        [&]
        {
            if (AExcel* pExcel = Excel())
                pResult->SetInteger(pExcel->EnsureStarted() ? 1 : 0);
        });
    return 0;
}

int32_t AdaptorEngine::StopExcel(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    RunOnUiThread(
        [&]
        {
            AExcel* pExcel = Excel();
            if (pExcel && pExcel->IsStarted())
                pExcel->Quit();
            // 1 is given whether Excel was running or not, so 0 means that the call was skipped by
            // a stop.
            pResult->SetInteger(1);
        });
    return 0;
}

// Common path of the sheet procedures. AExcel has one argument list for both directions: it is
// filled with the script's arguments, and after the operation its first entry holds the outcome.
int32_t AdaptorEngine::RunSheetOperation(int nOperation, int32_t nArgs, BasicVariant* pArgs)
{
    // The script's values are copied into strings on the calling thread, so the lambda no longer
    // touches the variants.
    std::vector<CString> arguments;
    for (int32_t i = 0; i < nArgs; ++i)
        arguments.emplace_back(pArgs[i].GetString());
    int32_t nResult = 0;
    RunOnUiThread(
        [&]
        {
            AExcel* pExcel = Excel();
            if (!pExcel)
                return;
            // Clearing comes first so that nothing from the previous operation, including its
            // outcome, is taken for an argument of this one.
            pExcel->ClearArguments();
            for (const CString& argument : arguments)
                pExcel->PushArgument(argument);
            pExcel->PostOperation(AExcel::kOperationMessage, 0, nOperation);
            // The operation is only posted above, so the list must not be read before this wait
            // returns.
            pExcel->WaitForOperation();
            const CStringArray& results = pExcel->GetArguments();
            // Only the text "1" is success; an empty list or any other text gives 0.
            nResult = results.GetSize() > 0 && results[0] == "1" ? 1 : 0;
        });
    return nResult;
}

// This and the sheet procedures down to SaveSheet differ only in the operation code. The number of
// arguments is passed on as it came and not checked here.
int32_t AdaptorEngine::OpenSheet(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    pResult->SetInteger(RunSheetOperation(AExcel::kOpenWorkbook, nArgs, pArgs));
    return 0;
}

int32_t AdaptorEngine::CloseSheet(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    pResult->SetInteger(RunSheetOperation(AExcel::kClose, nArgs, pArgs));
    return 0;
}

int32_t AdaptorEngine::CreateSheet(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    pResult->SetInteger(RunSheetOperation(AExcel::kCreateWorkbook, nArgs, pArgs));
    return 0;
}

int32_t AdaptorEngine::PutCell(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    pResult->SetInteger(RunSheetOperation(AExcel::kPutCell, nArgs, pArgs));
    return 0;
}

int32_t AdaptorEngine::SaveSheet(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    pResult->SetInteger(RunSheetOperation(AExcel::kSave, nArgs, pArgs));
    return 0;
}

// ---- Database cursors ----

int32_t AdaptorEngine::GetConnectionFromTree(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    AConnection* pConnection = nullptr;
    // The tree's current connection is read on the user-interface thread. After a stop the pointer
    // stays null, and HandleOfConnection turns null into 0.
    RunOnUiThread([&] { pConnection = AUtil::GetCurrentConnection(); });
    if (const int32_t nHandle = AScriptCursors::Instance().HandleOfConnection(pConnection))
    {
        // A handle reaches the script as text, for example "1", while a failure stays the integer
        // 0.
        CString text;
        text.Format("%d", nHandle);
        pResult->SetString(text);
    }
    return 0;
}

int32_t AdaptorEngine::OpenCursor(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const int nKind = pArgs[0].GetInteger();
    // Turns the handle's text back into a number. Text that does not start with a number gives 0,
    // which is never a handle because the counter starts at 1, so Open then returns 0.
    const int32_t nConnection = std::atoi(pArgs[1].GetString());
    const CString statement(pArgs[2].GetString());
    // Tested here because Open does not ask about a stop itself and would clone the connection and
    // run the statement.
    if (IsStopRequested())
        return 0;
    pResult->SetInteger(AScriptCursors::Instance().Open(nKind, nConnection, statement));
    return 0;
}

int32_t AdaptorEngine::CloseCursor(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    // A cursor that was closed gives the text "1"; an unknown or already closed handle leaves the
    // integer 0.
    if (AScriptCursors::Instance().Close(pArgs[0].GetInteger()))
        pResult->SetString("1");
    return 0;
}

int32_t AdaptorEngine::FetchCursor(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    // The sense is reversed against Fetch: "0" means a row was read, "1" means the rows ended, the
    // fetch failed or the handle is unknown. A script therefore loops while it gets "0".
    pResult->SetString("1");
    if (AScriptCursors::Instance().Fetch(pArgs[0].GetInteger()))
        pResult->SetString("0");
    return 0;
}

int32_t AdaptorEngine::GetVarByPositionCursor(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    // Positions count from 0, so position 0 is the first result column. No cursor is named: the
    // text is whatever was last written into that buffer.
    pResult->SetString(AScriptCursors::Instance().GetBuffer(pArgs[0].GetInteger()));
    return 0;
}

int32_t AdaptorEngine::GetFieldCountCursor(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const int nCount = AScriptCursors::Instance().CountFields(pArgs[0].GetInteger(), pArgs[1].GetInteger());
    // CountFields gives -1 for handles that name nothing live, and the integer 0 then stays. A
    // live cursor without columns gives the text "0" instead.
    if (nCount >= 0)
    {
        CString text;
        text.Format("%d", nCount);
        pResult->SetString(text);
    }
    return 0;
}
