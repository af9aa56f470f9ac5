// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the application object: the message loop (OnIdle counting, PreTranslateMessage,
// thread messages, WM_QUIT), the orderly end on SIGTERM, and the profile in the registry store.
#include "WindowTestSupport.h"

#include "core/Registry.h"
#include "core/SettingsFolder.h"
#include "core/Threads.h"
#include "ui/CFrameWnd.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace
{
const UINT WM_APP_PING = WM_USER + 77;

// An application whose loop a test drives: it records OnIdle and its thread messages and ends
// itself when a test's condition is met (or after a safety time, so no test can hang).
class CTestApp : public CWinApp
{
public:
    CTestApp() : CWinApp("TarvikTestApp") {}

    std::vector<LONG> idleCalls;
    std::vector<WPARAM> pings;
    int exitInstanceCalls = 0;
    int exitCodeGiven = 0;
    std::function<void(CTestApp&)> onIdle; // called after every OnIdle
    std::function<void()> onExitInstance;  // called as ExitInstance starts

    BOOL OnIdle(LONG lCount) override
    {
        idleCalls.push_back(lCount);
        const BOOL more = CWinApp::OnIdle(lCount);
        if (onIdle)
            onIdle(*this);
        return more;
    }
    int ExitInstance() override
    {
        ++exitInstanceCalls;
        if (onExitInstance)
            onExitInstance();
        exitCodeGiven = CWinApp::ExitInstance();
        return exitCodeGiven;
    }
    afx_msg void OnPing(WPARAM wParam, LPARAM) { pings.push_back(wParam); }

    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_THREAD_MESSAGE(WM_APP_PING, OnPing)
END_MESSAGE_MAP()

// A main window that eats F2 in PreTranslateMessage.
class CEatingFrame : public CRecorderWnd
{
public:
    int preTranslated = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        ++preTranslated;
        return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F2;
    }
};

// A frame that counts the idle updates it is sent.
class CCountingFrame : public CFrameWnd
{
public:
    int idleUpdates = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_IDLEUPDATECMDUI)
            ++idleUpdates;
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

void CALLBACK raiseTerm(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    std::raise(SIGTERM);
}
} // namespace

class CWinAppTest : public UiTest
{
};

TEST_F(CWinAppTest, OnIdleCountsFromZeroWhenTheQueueRunsEmptyAndAgainAfterAMessage)
{
    CTestApp app;
    app.onIdle = [](CTestApp& a)
    {
        if (a.idleCalls.size() == 2)
            ::PostThreadMessage(GetCurrentThreadId(), WM_APP_PING, 5, 0); // a message restarts idle work
        else if (a.idleCalls.size() == 4)
            ::PostQuitMessage(7);
    };
    EXPECT_EQ(app.Run(), 7);
    EXPECT_EQ(app.idleCalls, (std::vector<LONG>{0, 1, 0, 1}))
        << "OnIdle(1) said there was nothing more to do";
    EXPECT_EQ(app.pings, (std::vector<WPARAM>{5})) << "thread messages reach the application's message map";
    EXPECT_EQ(app.exitInstanceCalls, 1);
    EXPECT_EQ(app.exitCodeGiven, 7) << "ExitInstance gives the WM_QUIT code";
}

TEST_F(CWinAppTest, IdleUpdatesReachEveryVisibleTopLevelFrameBesideTheMainWindow)
{
    // A frame of its own beside the main window (a workbench) never had its bars and panes updated.
    CTestApp app;
    auto* pMain = new CCountingFrame;
    ASSERT_TRUE(pMain->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200)));
    auto* pShown = new CCountingFrame;
    ASSERT_TRUE(pShown->Create(nullptr, "Beside", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100)));
    auto* pHidden = new CCountingFrame;
    ASSERT_TRUE(pHidden->Create(nullptr, "Hidden", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    app.m_pMainWnd = pMain;
    app.onIdle = [](CTestApp& a)
    {
        if (a.idleCalls.size() == 1)
            ::PostQuitMessage(0);
    };
    app.Run();
    EXPECT_EQ(pMain->idleUpdates, 1);
    EXPECT_EQ(pShown->idleUpdates, 1) << "the frame beside the main window";
    EXPECT_EQ(pHidden->idleUpdates, 0) << "a hidden frame waits until it shows";
    app.m_pMainWnd = nullptr;
    pShown->DestroyWindow();
    pHidden->DestroyWindow();
    pMain->DestroyWindow();
}

TEST_F(CWinAppTest, ThreadMessagePostedByAWorkerReachesTheApplication)
{
    CTestApp app;
    const DWORD uiThread = GetCurrentThreadId();
    HANDLE worker = CreateThread(
        nullptr, 0,
        [](LPVOID p) -> DWORD
        {
            const DWORD target = *static_cast<DWORD*>(p);
            ::PostThreadMessage(target, WM_APP_PING, 1, 0);
            ::PostThreadMessage(target, WM_APP_PING, 2, 0);
            ::PostThreadMessage(target, WM_QUIT, 3, 0);
            return 0;
        },
        const_cast<DWORD*>(&uiThread), 0, nullptr);
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(app.Run(), 3);
    EXPECT_EQ(app.pings, (std::vector<WPARAM>{1, 2}));
    WaitForSingleObject(worker, INFINITE);
    CloseHandle(worker);
}

TEST_F(CWinAppTest, InputIsOfferedToPreTranslateMessageOfTheWindowChain)
{
    CTestApp app;
    CEatingFrame frame;
    CRecorderWnd view;
    ASSERT_TRUE(frame.CreateTop(200, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    ASSERT_TRUE(view.CreateChild(&frame, CRect(0, 0, 100, 100), 1));
    app.m_pMainWnd = &frame;
    view.Watch({WM_KEYDOWN});
    ASSERT_TRUE(AfxTestKeyPress(&view, "F2"));
    ASSERT_TRUE(AfxTestKeyPress(&view, "F3"));
    EXPECT_GE(frame.preTranslated, 4) << "the view's keys passed through its parent";
    ASSERT_EQ(view.Count(WM_KEYDOWN), 1) << "F2 was eaten";
    EXPECT_EQ(view.received[0].wParam, static_cast<WPARAM>(VK_F3));
    EXPECT_EQ(AfxGetMainWnd(), &frame);
    app.m_pMainWnd = nullptr;
}

TEST_F(CWinAppTest, ClosingTheMainWindowEndsTheLoop)
{
    CTestApp app;
    auto* frame = new CRecorderWnd;
    ASSERT_TRUE(frame->CreateTop(100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    app.m_pMainWnd = frame;
    frame->PostMessage(WM_CLOSE);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(frame->m_hWnd, nullptr);
    delete frame;
}

TEST_F(CWinAppTest, SigtermEndsRunInOrderWithExitInstance)
{
    CTestApp app;
    CRecorderWnd frame;
    ASSERT_TRUE(frame.CreateTop(100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    frame.Watch({WM_CLOSE, WM_QUERYENDSESSION, WM_DESTROY, WM_ENDSESSION});
    app.m_pMainWnd = &frame;
    std::vector<UINT> beforeExitInstance;
    app.onExitInstance = [&] { beforeExitInstance = frame.Messages(); };
    ::SetTimer(nullptr, 0, 20, raiseTerm);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.exitInstanceCalls, 1);
    // No questions asked, no window closed by the loop; the main window learns of the end first.
    EXPECT_EQ(beforeExitInstance, std::vector<UINT>{WM_ENDSESSION});
    EXPECT_EQ(frame.Messages(), std::vector<UINT>{WM_ENDSESSION});
    ASSERT_NE(frame.Last(WM_ENDSESSION), nullptr);
    EXPECT_EQ(frame.Last(WM_ENDSESSION)->wParam, WPARAM(TRUE)) << "the session does end";

    struct sigaction now = {};
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "the handler goes with the loop";
    // Events still run after the session's loop ended.
    int ticks = 0;
    frame.SetTimer(1, 10, nullptr);
    frame.Watch({WM_TIMER});
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return (ticks = frame.Count(WM_TIMER)) > 0; }, INFINITE));
    app.m_pMainWnd = nullptr;
}

// ---- Profile -------------------------------------------------------------------------------------

TEST_F(CWinAppTest, ProfileValuesRoundTripThroughTheRegistryStore)
{
    CTestApp app;
    app.SetRegistryKey("Local AppWizard-Generated Applications");
    EXPECT_STREQ(app.m_pszProfileName, "TarvikTestApp");
    EXPECT_TRUE(app.WriteProfileInt("Settings", "TransferType", 3));
    EXPECT_TRUE(app.WriteProfileString("Recent File List", "File1", "/home/u/a b.sql"));
    BYTE bytes[] = {0, 1, 2, 0xFF};
    EXPECT_TRUE(app.WriteProfileBinary("Settings", "Blob", bytes, sizeof bytes));

    EXPECT_EQ(app.GetProfileInt("Settings", "TransferType", 2), 3u);
    EXPECT_EQ(app.GetProfileInt("Settings", "Missing", 2), 2u);
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File1"), "/home/u/a b.sql");
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File9", "none"), "none");
    LPBYTE data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(app.GetProfileBinary("Settings", "Blob", &data, &size));
    ASSERT_EQ(size, sizeof bytes);
    EXPECT_EQ(std::memcmp(data, bytes, size), 0);
    delete[] data;

    // Where MFC keeps them: HKEY_CURRENT_USER\Software\<key>\<application>\<section>.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER,
                           "Software\\Local AppWizard-Generated Applications\\TarvikTestApp\\Settings", 0,
                           KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD type = 0;
    DWORD value = 0;
    DWORD cb = sizeof value;
    EXPECT_EQ(RegQueryValueEx(key, "TransferType", nullptr, &type, reinterpret_cast<LPBYTE>(&value), &cb),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(value, 3u);
    RegCloseKey(key);

    // A NULL value deletes the entry, a NULL entry the whole section.
    EXPECT_TRUE(app.WriteProfileString("Recent File List", "File1", nullptr));
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File1", "gone"), "gone");
    EXPECT_TRUE(app.WriteProfileString("Settings", nullptr, nullptr));
    EXPECT_EQ(app.GetProfileInt("Settings", "TransferType", -1), static_cast<UINT>(-1));
}

TEST_F(CWinAppTest, FirstProfileReadCreatesTheMissingKeysWithOneStoreWrite)
{
    // A first start read its profile through four new keys, each saved (and synced) on its own.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Creations are watched too: the queue merges an event into an equal one before it, and each
    // save creates its temporary file between two renames.
    ASSERT_GE(inotify_add_watch(watch, AfxGetSettingsFolder().GetString(), IN_MOVED_TO | IN_CREATE), 0);
    // The saves of the user's store so far: each is a new file renamed over the old one.
    auto saves = [watch]
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_MOVED_TO) && event->len > 0 &&
                    std::string(event->name) == "HKEY_CURRENT_USER.reg")
                    ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return count;
    };
    CTestApp app;
    app.SetRegistryKey("Company Never Seen Before");
    EXPECT_EQ(app.GetProfileInt("First Section", "Missing", 7), 7u);
    EXPECT_EQ(saves(), 1);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER,
                           "Software\\Company Never Seen Before\\TarvikTestApp\\First Section", 0, KEY_READ,
                           &key),
              ERROR_SUCCESS)
        << "the keys are there as MFC leaves them";
    RegCloseKey(key);
    EXPECT_EQ(app.GetProfileInt("First Section", "Missing", 8), 8u);
    EXPECT_EQ(app.GetProfileInt("Second Section", "Missing", 9), 9u);
    EXPECT_EQ(saves(), 1) << "keys in place cost no write; a new section one";
    close(watch);
}

TEST_F(CWinAppTest, CommandLineAndNamesComeFromAfxWinInit)
{
    CTestApp app;
    char arg0[] = "/opt/tarvik/bin/tarvik";
    char arg1[] = "TRACE";
    char arg2[] = "/tmp/my project.all";
    char* argv[] = {arg0, arg1, arg2, nullptr};
    ASSERT_TRUE(AfxWinInit(3, argv));
    EXPECT_STREQ(app.m_lpCmdLine, "TRACE \"/tmp/my project.all\"");
    EXPECT_EQ(__argc, 3);
    EXPECT_STREQ(__argv[1], "TRACE");
    EXPECT_STREQ(app.m_pszAppName, "TarvikTestApp");
    EXPECT_STREQ(AfxGetAppName(), "TarvikTestApp");
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_NE(AfxGetInstanceHandle(), nullptr);
    EXPECT_NE(app.LoadStandardCursor(IDC_ARROW), nullptr);
}
