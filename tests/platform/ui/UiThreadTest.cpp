// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of windows and threads: messages posted by workers are handled on the user-interface
// thread, window calls from workers are carried there (also while the user-interface thread
// waits for that very worker), and windows made from workers live on the user-interface thread.
#include "WindowTestSupport.h"

#include "core/CWinThread.h"
#include "core/KernelObjects.h"
#include "support/TestSupport.h"
#include "ui/UiThreadCalls.h"
#include "ui/WinMsgWait.h"
#include "ui/window/UiThread_p.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Records which thread handled its messages.
class CThreadAwareWnd : public CRecorderWnd
{
public:
    std::atomic<DWORD> handlerThread{0};
    std::atomic<int> userMessages{0};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER + 100)
        {
            handlerThread = GetCurrentThreadId();
            ++userMessages;
            return static_cast<LRESULT>(wParam * 2);
        }
        return CRecorderWnd::WindowProc(message, wParam, lParam);
    }
};

struct WorkerJob
{
    CThreadAwareWnd* wnd;
    LRESULT sendResult = 0;
    CString textSeen;
    HWND created = nullptr;
};

UINT postFromWorker(LPVOID param)
{
    auto* job = static_cast<WorkerJob*>(param);
    return ::PostMessage(job->wnd->m_hWnd, WM_USER + 100, 1, 0) ? 0 : 1;
}

UINT callWindowFromWorker(LPVOID param)
{
    auto* job = static_cast<WorkerJob*>(param);
    job->wnd->SetWindowText("set by the worker");
    job->sendResult = job->wnd->SendMessage(WM_USER + 100, 21, 0);
    job->wnd->GetWindowText(job->textSeen);
    return 0;
}

UINT createWindowFromWorker(LPVOID param)
{
    auto* job = static_cast<WorkerJob*>(param);
    auto* wnd = new CThreadAwareWnd;
    if (wnd->CreateEx(0, AfxRegisterWndClass(0), "made by a worker", WS_OVERLAPPED, 0, 0, 40, 40, nullptr,
                      nullptr))
    {
        job->created = wnd->m_hWnd;
        wnd->SendMessage(WM_USER + 100, 0, 0);
        job->wnd = wnd;
    }
    return 0;
}

// Starts a worker that the test waits for through its handle.
HANDLE startWorker(AFX_THREADPROC proc, WorkerJob& job)
{
    CWinThread* thread = AfxBeginThread(proc, &job, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (!thread)
        return nullptr;
    HANDLE handle = nullptr;
    DuplicateHandle(GetCurrentProcess(), thread->m_hThread, GetCurrentProcess(), &handle, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    thread->ResumeThread();
    return handle;
}
} // namespace

class UiThreadTest : public UiTest
{
};

TEST_F(UiThreadTest, MessagePostedByAWorkerIsHandledOnTheUserInterfaceThread)
{
    CThreadAwareWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(50, 50));
    WorkerJob job{&wnd};
    HANDLE worker = startWorker(postFromWorker, job);
    ASSERT_NE(worker, nullptr);
    ASSERT_EQ(WaitForSingleObject(worker, INFINITE), WAIT_OBJECT_0);
    CloseHandle(worker);
    EXPECT_EQ(wnd.userMessages, 0) << "a posted message waits for the event loop";
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return wnd.userMessages == 1; }, INFINITE));
    EXPECT_EQ(wnd.handlerThread, GetCurrentThreadId());
}

TEST_F(UiThreadTest, WorkerCallingAWindowWhileTheUserInterfaceThreadWaitsForItDoesNotDeadlock)
{
    CThreadAwareWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(50, 50));
    WorkerJob job{&wnd};
    HANDLE worker = startWorker(callWindowFromWorker, job);
    ASSERT_NE(worker, nullptr);
    // The user-interface thread blocks in a platform wait; the worker's calls are served meanwhile.
    ASSERT_EQ(WaitForSingleObject(worker, INFINITE), WAIT_OBJECT_0) << "dead-lock";
    CloseHandle(worker);
    EXPECT_EQ(job.sendResult, 42);
    EXPECT_EQ(wnd.handlerThread, GetCurrentThreadId()) << "the handler ran on the user-interface thread";
    EXPECT_STREQ(job.textSeen, "set by the worker");
    CString text;
    wnd.GetWindowText(text);
    EXPECT_STREQ(text, "set by the worker");
}

TEST_F(UiThreadTest, WindowCreatedByAWorkerLivesOnTheUserInterfaceThread)
{
    WorkerJob job{nullptr};
    HANDLE worker = startWorker(createWindowFromWorker, job);
    ASSERT_NE(worker, nullptr);
    ASSERT_EQ(WaitForSingleObject(worker, INFINITE), WAIT_OBJECT_0);
    CloseHandle(worker);
    ASSERT_TRUE(IsWindow(job.created));
    EXPECT_EQ(job.wnd->handlerThread, GetCurrentThreadId());
    EXPECT_EQ(GetWindowThreadProcessId(job.created, nullptr), GetCurrentThreadId());
    job.wnd->DestroyWindow();
    delete job.wnd;
}

TEST_F(UiThreadTest, CallsToAWindowThatIsGoneFailQuietly)
{
    CThreadAwareWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(50, 50));
    const HWND stale = wnd.m_hWnd;
    wnd.DestroyWindow();
    EXPECT_FALSE(IsWindow(stale));
    EXPECT_EQ(SendMessage(stale, WM_USER + 100, 1, 0), 0);
    EXPECT_FALSE(PostMessage(stale, WM_USER + 100, 1, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(SetWindowText(stale, "x"));
    RECT r;
    EXPECT_FALSE(GetClientRect(stale, &r));
    EXPECT_FALSE(PostThreadMessage(0x7FFFFFF0, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
}

namespace
{
class CThrowingWnd : public CThreadAwareWnd
{
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER + 1)
            throw std::runtime_error("handler failed");
        return CThreadAwareWnd::WindowProc(message, wParam, lParam);
    }
};

struct ModalJob
{
    CWnd* wnd;
    int result = 0;
    DWORD hookThread = 0;
    std::string error;
};
} // namespace

TEST_F(UiThreadTest, ExceptionOfACarriedCallReachesTheCallingWorker)
{
    CThrowingWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(50, 50));
    ModalJob job{&wnd};
    HANDLE worker = CreateThread(
        nullptr, 0,
        [](LPVOID p) -> DWORD
        {
            auto* j = static_cast<ModalJob*>(p);
            try
            {
                j->wnd->SendMessage(WM_USER + 1);
            }
            catch (const std::runtime_error& e)
            {
                j->error = e.what();
            }
            return 0;
        },
        &job, 0, nullptr);
    ASSERT_EQ(WaitForSingleObject(worker, INFINITE), WAIT_OBJECT_0);
    CloseHandle(worker);
    EXPECT_EQ(job.error, "handler failed");
    EXPECT_TRUE(IsWindow(wnd.m_hWnd)) << "the user-interface thread went on";
}

TEST_F(UiThreadTest, ModalLoopStartedByAWorkerRunsOnTheUserInterfaceThread)
{
    CThreadAwareWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(50, 50, WS_OVERLAPPED | WS_VISIBLE));
    ModalJob job{&wnd};
    AfxSetModalLoopHook(
        [&job](CWnd* pWnd)
        {
            job.hookThread = GetCurrentThreadId();
            pWnd->EndModalLoop(11);
        });
    HANDLE worker = CreateThread(
        nullptr, 0,
        [](LPVOID p) -> DWORD
        {
            auto* j = static_cast<ModalJob*>(p);
            j->result = j->wnd->RunModalLoop();
            return 0;
        },
        &job, 0, nullptr);
    ASSERT_EQ(WaitForSingleObject(worker, INFINITE), WAIT_OBJECT_0);
    CloseHandle(worker);
    AfxSetModalLoopHook(nullptr);
    EXPECT_EQ(job.result, 11);
    EXPECT_EQ(job.hookThread, GetCurrentThreadId());
}

// A worker that waited for a carried call while the program ended kept the process from ever
// exiting: the exit handlers destroyed the condition variable it waited on.
TEST_F(UiThreadTest, AWorkerWaitingForACarriedCallLetsTheProcessEnd)
{
    EXPECT_EXIT(
        {
            std::atomic<int> worker{0};
            std::atomic<bool> answered{false};
            std::thread(
                [&]
                {
                    worker = tarvik::test::CurrentThreadId();
                    ::tarvik::ui::CallOnUiThread([] {});
                    answered = true;
                })
                .detach();
            while (worker == 0)
                std::this_thread::yield();
            tarvik::test::WaitUntilThreadBlocks(worker);
            std::exit(answered ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(UiThreadTest, PublicCallCarriedFromAWorkerRunsOnTheUserInterfaceThreadWhileItWaits)
{
    EXPECT_TRUE(AfxIsUiThread());
    DWORD nRanOn = 0;
    ASSERT_TRUE(AfxRunOnUiThread([&] { nRanOn = GetCurrentThreadId(); }));
    EXPECT_EQ(nRanOn, GetCurrentThreadId()) << "on this thread the call runs at once";

    BOOL bWorkerIsUiThread = TRUE, bCarried = FALSE;
    std::string thrown;
    nRanOn = 0;
    HANDLE hDone = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    std::thread worker(
        [&]
        {
            bWorkerIsUiThread = AfxIsUiThread();
            bCarried = AfxRunOnUiThread([&] { nRanOn = GetCurrentThreadId(); });
            try
            {
                AfxRunOnUiThread([] { throw std::runtime_error("from the carried call"); });
            }
            catch (const std::runtime_error& e)
            {
                thrown = e.what();
            }
            ::SetEvent(hDone);
        });
    // The platform's message wait serves the carried calls.
    while (::MsgWaitForMultipleObjectsEx(1, &hDone, INFINITE, QS_ALLINPUT, 0) != WAIT_OBJECT_0)
    {
    }
    worker.join();
    ::CloseHandle(hDone);
    EXPECT_FALSE(bWorkerIsUiThread);
    EXPECT_TRUE(bCarried);
    EXPECT_EQ(nRanOn, GetCurrentThreadId());
    EXPECT_EQ(thrown, "from the carried call");
}

TEST_F(UiThreadTest, PostedCallsReturnAtOnceAndRunInOrderOnTheUserInterfaceThread)
{
    std::vector<std::string> ran;
    DWORD nRanOn = 0;
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    // Posted here, the call waits for the loop.
    ASSERT_TRUE(AfxPostToUiThread([&] { ran.push_back("own"); }));
    EXPECT_TRUE(ran.empty()) << "a posted call never runs inside the post";

    // A worker's posts return without the user-interface thread serving anything (a join serves
    // no calls).
    BOOL bPosted = FALSE;
    std::thread worker(
        [&, pHeld = std::move(held)]() mutable
        {
            bPosted = AfxPostToUiThread(
                [&, pHeld]
                {
                    nRanOn = GetCurrentThreadId();
                    ran.push_back("first " + std::to_string(*pHeld));
                });
            bPosted = bPosted && AfxPostToUiThread([&] { ran.push_back("second"); });
            pHeld.reset();
        });
    worker.join();
    EXPECT_TRUE(bPosted);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(watch.expired()) << "the queued call holds what it captured";
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return ran.size() == 3; }, INFINITE));
    EXPECT_EQ(ran, (std::vector<std::string>{"own", "first 7", "second"}));
    EXPECT_EQ(nRanOn, GetCurrentThreadId());
    EXPECT_TRUE(watch.expired()) << "what a call holds goes once it has run";

    // A carried call queued after a posted one runs after it.
    ran.clear();
    HANDLE hDone = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    std::thread carrier(
        [&]
        {
            AfxPostToUiThread([&] { ran.push_back("posted"); });
            AfxRunOnUiThread([&] { ran.push_back("carried"); });
            ::SetEvent(hDone);
        });
    while (::MsgWaitForMultipleObjectsEx(1, &hDone, INFINITE, QS_ALLINPUT, 0) != WAIT_OBJECT_0)
    {
    }
    carrier.join();
    ::CloseHandle(hDone);
    EXPECT_EQ(ran, (std::vector<std::string>{"posted", "carried"}));
}

// A call carried to a user-interface thread that had ended waited for ever: nothing served it.
// The user-interface thread here is a thread of its own that ends, so the case runs in a fresh
// copy of the test program (a death test run in the "threadsafe" style starts one), and the
// copy reports by its exit code: 0 all as expected, 2 no user-interface thread, 3 the waiting
// call ran or claimed to, 4 a later call (carried or posted) ran or claimed to, 5 a call posted
// before the end ran or kept what it holds.
TEST(UiThreadEndTest, ACallCarriedToAnEndedUserInterfaceThreadFailsAtOnce)
{
    EXPECT_EXIT(
        {
            using ::tarvik::ui::UiThread;
            std::atomic<int> waiter{0};
            std::atomic<bool> ran{false};
            std::atomic<bool> postedRan{false};
            std::weak_ptr<int> posted;
            bool bWaitingCall = true;
            std::thread worker;
            std::thread ui(
                [&]
                {
                    if (!UiThread::Ensure())
                        std::_Exit(2);
                    worker = std::thread(
                        [&]
                        {
                            auto pHeld = std::make_shared<int>(1);
                            posted = pHeld;
                            if (!AfxPostToUiThread([&, pHeld] { postedRan = true; }))
                                std::_Exit(5);
                            pHeld.reset();
                            waiter = tarvik::test::CurrentThreadId();
                            bWaitingCall = UiThread::RunOnUiThread([&] { ran = true; });
                        });
                    while (waiter == 0)
                        std::this_thread::yield();
                    // The call waits; the user-interface thread ends without serving it.
                    tarvik::test::WaitUntilThreadBlocks(waiter);
                });
            ui.join();
            worker.join();
            if (bWaitingCall || ran)
                std::_Exit(3);
            if (postedRan || !posted.expired())
                std::_Exit(5);
            if (UiThread::RunOnUiThread([&] { ran = true; }) || ran)
                std::_Exit(4);
            if (AfxPostToUiThread([&] { ran = true; }) || ran)
                std::_Exit(4);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}
