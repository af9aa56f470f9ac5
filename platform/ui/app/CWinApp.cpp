// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CWinApp — the application object, AfxWinMain, the message loop and idle
// processing, the wait cursor and the application-wide accessors (see CWinApp.h). The profile
// functions are in CWinAppProfile.cpp.
#include "ui/CWinApp.h"
#include "ui/app/QtApplication_p.h"

#include "core/AfxRes.h"
#include "core/Diagnostics.h"
#include "core/FileSyncs.h"
#include "core/MessageMap.h"
#include "core/StringTable.h"
#include "ui/CGdiObject.h"
#include "ui/CFrameWnd.h"
#include "ui/CResourceManager.h"
#include "ui/CWnd.h"
#include "ui/app/SessionEndWatcher_p.h"
#include "ui/app/TitleBarIconStyle_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>
#include <QCursor>
#include <QThread>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using tarvik::ui::CallOnUiThread;
using tarvik::ui::TitleBarIconStyle;
using tarvik::ui::UiThread;

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
END_MESSAGE_MAP()

int __argc = 0;
char** __argv = nullptr;

namespace
{
CWinApp* g_app = nullptr;
// A value of its own: resources are not in a module, but code compares the handle with NULL.
char g_instanceTag;
HINSTANCE g_resourceHandle = reinterpret_cast<HINSTANCE>(&g_instanceTag);

char* duplicate(const char* text)
{
    return text ? ::strdup(text) : nullptr;
}

void replace(LPCTSTR& field, const char* text)
{
    ::free(const_cast<char*>(field));
    field = duplicate(text);
}

std::string programName()
{
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    std::string name = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string("tarvik");
    name = name.substr(name.find_last_of('/') + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}
} // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    SOFT_ASSERT(g_app == nullptr, (void)0);
    g_app = this;
    AfxSetThread(this);
    m_nThreadID = GetCurrentThreadId();
    m_hInstance = AfxGetInstanceHandle();
    m_pszAppName = duplicate(lpszAppName);
    m_pszExeName = duplicate(programName().c_str());
    // A program without a queue of its own yet gets it now, so messages posted before Run wait.
    CThreadMessageQueue::ForCurrentThread();
}

CWinApp::~CWinApp()
{
    deleteDocManager();
    for (LPCTSTR* field :
         {&m_pszAppName, &m_pszProfileName, &m_pszRegistryKey, &m_pszExeName, &m_pszHelpFilePath})
        replace(*field, nullptr);
    ::free(m_lpCmdLine);
    m_lpCmdLine = nullptr;
    if (g_app == this)
        g_app = nullptr;
    if (AfxGetThread() == this)
        AfxSetThread(nullptr);
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    if (m_nMaxMRU > 0)
        SaveStdProfileSettings();
    return CWinThread::ExitInstance();
}

int CWinApp::Run()
{
    if (!UiThread::IsUiThread() && !UiThread::Ensure())
        return ExitInstance();
    {
        tarvik::ui::SessionEndWatcher sessionEnd(
            []
            {
                // The session ends: every loop stops, no window is asked anything.
                ::PostQuitMessage(0);
                QCoreApplication::exit(0);
            });
        const int level = QThread::currentThread()->loopLevel() + 1;
        UiThread::SetRunLoop(level);
        UiThread::SetIdleHandler([this](LONG lCount) { return OnIdle(lCount); }, level);
        m_msgCur = MSG{};
        const int code = QCoreApplication::exec();
        UiThread::SetIdleHandler(nullptr, 0);
        UiThread::SetRunLoop(0);
        if (sessionEnd.Signal() != 0)
        {
            // The quit request made for the loops of the program is not left behind.
            MSG quit;
            UiThread::Queue().Peek(&quit, WM_QUIT, WM_QUIT, nullptr, TRUE);
            m_msgCur = MSG{};
            // As a Windows session's end does, the main window learns that the session ends, so it
            // can keep what it keeps at a close; it is asked nothing.
            if (m_pMainWnd && ::IsWindow(m_pMainWnd->m_hWnd))
                m_pMainWnd->SendMessage(WM_ENDSESSION, TRUE, 0);
        }
        else if (m_msgCur.message != WM_QUIT)
            m_msgCur.wParam = static_cast<WPARAM>(code);
    }
    return ExitInstance();
}

BOOL CWinApp::PumpMessage()
{
    if (!UiThread::IsUiThread())
        return CWinThread::PumpMessage();
    if (!::GetMessage(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    MSG msg = m_msgCur;
    UiThread::PumpOne(msg);
    return TRUE;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount <= 0)
    {
        // The command UI of the main window, of every other visible top-level frame (a frame
        // of its own beside the main window) and of their bars follows the current state.
        CWnd* pMainWnd = m_pMainWnd;
        std::vector<HWND> frames;
        if (pMainWnd && pMainWnd->m_hWnd)
            frames.push_back(pMainWnd->m_hWnd);
        ::EnumWindows(
            [](HWND hWnd, LPARAM lParam) -> BOOL
            {
                if (dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hWnd)) != nullptr)
                    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&frames));
        for (size_t i = 0; i < frames.size(); ++i)
        {
            // An update may close a window: each one is looked up again.
            const HWND hWnd = frames[i];
            if ((i > 0 && pMainWnd && hWnd == pMainWnd->m_hWnd) || !::IsWindow(hWnd))
                continue;
            CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
            if (pWnd && pWnd->IsWindowVisible())
            {
                AfxCallWndProc(pWnd, hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
                if (::IsWindow(hWnd))
                    pWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
            }
        }
        return TRUE;
    }
    if (lCount == 1)
    {
        CWnd::DeleteTempMap();
        CGdiObject::DeleteTempMap();
        // What the start made and let go of (files read, pictures converted, parses) is freed by
        // the first idle after the main window shows: the heap's free pages go back to the
        // system then, once; afterwards malloc keeps what it frees, as usual.
        static bool s_bStartTrimmed = false;
        if (!s_bStartTrimmed && m_pMainWnd && m_pMainWnd->m_hWnd && m_pMainWnd->IsWindowVisible())
        {
            s_bStartTrimmed = true;
            ::malloc_trim(0);
        }
    }
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    if (CWinThread::PreTranslateMessage(pMsg))
        return TRUE;
    if (!pMsg->hwnd)
        return FALSE;
    CWnd* pMainWnd = AfxGetMainWnd();
    // No member call through a null pointer here: the compiler would take it as proof that the
    // pointer is set and drop the null test below.
    if (CWnd::WalkPreTranslateTree(pMainWnd ? pMainWnd->m_hWnd : nullptr, pMsg))
        return TRUE;
    // A message of another top-level window (a modeless dialog) gets to the main window last.
    if (pMainWnd && pMainWnd->m_hWnd)
    {
        CWnd* pWnd = CWnd::FromHandle(pMsg->hwnd);
        if (pWnd && pWnd->GetTopLevelParent() != pMainWnd)
            return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const
{
    return AfxLoadIcon(lpszResourceName);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return AfxLoadIcon(nIDResource);
}

HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const
{
    return AfxLoadCursor(lpszResourceName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return AfxLoadCursor(nIDResource);
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const
{
    return AfxLoadStandardCursor(lpszCursorName);
}

HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const
{
    return AfxLoadStandardIcon(lpszIconName);
}

void CWinApp::DoWaitCursor(int nCode)
{
    CallOnUiThread(
        [&]
        {
            if (!QGuiApplication::instance())
                return;
            if (nCode > 0)
            {
                if (m_nWaitCursorCount++ == 0)
                    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            }
            else if (nCode < 0)
            {
                if (m_nWaitCursorCount > 0 && --m_nWaitCursorCount == 0)
                    QGuiApplication::restoreOverrideCursor();
            }
            else if (m_nWaitCursorCount > 0)
                QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
        });
}

CString CWinApp::GetProfileNameOrDefault() const
{
    if (m_pszProfileName && *m_pszProfileName)
        return m_pszProfileName;
    if (m_pszAppName && *m_pszAppName)
        return m_pszAppName;
    return m_pszExeName ? m_pszExeName : "tarvik";
}

void CWinApp::setCommandLine(int argc, char** argv)
{
    // The arguments after the program's name, quoted where they hold blanks, as Windows gives them.
    std::string line;
    for (int i = 1; i < argc; ++i)
    {
        if (!line.empty())
            line += ' ';
        const std::string arg = argv[i] ? argv[i] : "";
        const bool quote = arg.empty() || arg.find_first_of(" \t") != std::string::npos;
        line += quote ? "\"" + arg + "\"" : arg;
    }
    ::free(m_lpCmdLine);
    m_lpCmdLine = ::strdup(line.c_str());
}

// ---- Application-wide ------------------------------------------------------------------------------

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    CWinThread* thread = AfxGetThread();
    CWnd* pWnd = thread ? thread->GetMainWnd() : nullptr;
    // A worker thread without a main window of its own works for the application's.
    if (!pWnd && g_app)
        pWnd = g_app->GetMainWnd();
    return pWnd;
}

HINSTANCE AfxGetInstanceHandle()
{
    return reinterpret_cast<HINSTANCE>(&g_instanceTag);
}

HINSTANCE AfxGetResourceHandle()
{
    return g_resourceHandle;
}

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    g_resourceHandle = hInstResource;
}

LPCTSTR AfxGetAppName()
{
    return g_app ? g_app->m_pszAppName : nullptr;
}

void AfxPostQuitMessage(int nExitCode)
{
    ::PostQuitMessage(nExitCode);
}

BOOL AfxWinInit(int argc, char** argv)
{
    __argc = argc;
    __argv = argv;
    if (!QCoreApplication::instance())
    {
        // The toolkit keeps references to these for its whole life.
        static int s_argc = argc;
        new QApplication(s_argc, argv);
        TitleBarIconStyle::Install();
    }
    if (!UiThread::Ensure())
        return FALSE;
    if (CWinApp* app = AfxGetApp())
    {
        app->setCommandLine(argc, argv);
        if (!app->m_pszAppName)
        {
            CString title;
            const bool hasTitle = AfxLoadString(AFX_IDS_APP_TITLE, title) && !title.IsEmpty();
            replace(app->m_pszAppName, hasTitle ? title.GetString() : app->m_pszExeName);
        }
        if (!app->m_pszProfileName)
            replace(app->m_pszProfileName, app->m_pszAppName);
    }
    return TRUE;
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    SOFT_ASSERT(app != nullptr, return -1);
    tarvik::ui::StartPreparingFonts();
    tarvik::ui::StartPreparingResourceSymbols();
    const BOOL bInit = AfxWinInit(argc, argv);
    tarvik::ui::FinishPreparingFonts();
    tarvik::ui::FinishPreparingResourceSymbols();
    if (!bInit)
        return -1;
    tarvik::ui::StartConnectingSessionBus();
    // The files the start rewrites (a first start's profile keys and settings, the shell
    // registration) are flushed to the disk together when the message loop first serves its
    // calls, with the main window on screen, rather than each on its own before the window.
    AfxHoldFileSyncs();
    static std::atomic<bool> s_bSyncsHeld;
    s_bSyncsHeld = true;
    const auto releaseSyncs = []
    {
        if (s_bSyncsHeld.exchange(false))
            AfxReleaseFileSyncs();
    };
    int code;
    const bool bStarted = app->InitApplication() && app->InitInstance();
    // The start's helper threads end with it.
    AfxFinishPreparingIcons();
    tarvik::ui::FinishConnectingSessionBus();
    if (!bStarted)
    {
        releaseSyncs();
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd)
            app->m_pMainWnd->DestroyWindow();
        code = app->ExitInstance();
    }
    else
    {
        if (!UiThread::PostToUiThread(releaseSyncs))
            releaseSyncs();
        code = app->Run();
        releaseSyncs(); // a loop that never turned
    }
    // Windows still open (the session ended, or the program left some) go the orderly way too.
    std::vector<HWND> left;
    for (tarvik::ui::WindowWidget* top : tarvik::ui::WindowWidget::TopLevelWindows())
        left.push_back(top->hwnd);
    for (HWND hWnd : left)
    {
        if (::IsWindow(hWnd))
            ::DestroyWindow(hWnd);
    }
    UiThread::Shutdown();
    return code;
}
