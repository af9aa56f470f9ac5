// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil::RunInWorker, the worker runner of server round trips: a worker that asks a
// message box and calls a window while the user-interface thread waits, paints served during the
// wait, input held back except the input window's, a stop asked through that window (once, and
// repeated while the work goes on), work that throws, and a run started while another one's
// worker is busy.
#include "DBUtilities/AUtil.h"

#include "platform/ui/WindowTestSupport.h"

#include "core/KernelObjects.h"
#include "core/Threads.h"
#include "ui/MessageBox.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WindowFunctions.h"

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>

namespace
{
const UINT WM_APP_PING = WM_USER + 31;
const UINT WM_APP_ASK = WM_USER + 32;

// A recording window that sets an event when it is pinged or painted.
class CSignalWnd : public CRecorderWnd
{
public:
    HANDLE hPinged = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE hPainted = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    DWORD dwAskThread = 0;
    std::function<LRESULT()> fnAsk; // what WM_APP_ASK answers, else 42
    ~CSignalWnd() override
    {
        CloseHandle(hPinged);
        CloseHandle(hPainted);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_APP_PING)
            SetEvent(hPinged);
        if (message == WM_PAINT)
            SetEvent(hPainted);
        if (message == WM_APP_ASK)
        {
            dwAskThread = GetCurrentThreadId();
            return fnAsk ? fnAsk() : 42;
        }
        return CRecorderWnd::WindowProc(message, wParam, lParam);
    }
};

class AUtilWorkerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(progress.CreateTop(120, 60));
        ASSERT_TRUE(other.CreateTop(120, 60));
        progress.ShowWindow(SW_SHOW);
        other.ShowWindow(SW_SHOW);
        AfxPumpTestEvents(1);
        progress.Watch({WM_APP_PING});
        other.Watch({WM_APP_PING});
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        UiTest::TearDown();
    }

    CSignalWnd progress;
    CSignalWnd other;
    AUtil util;
};
} // namespace

TEST_F(AUtilWorkerTest, WorkerAsksAMessageBoxAndCallsAWindowWhileTheUserInterfaceWaits)
{
    const DWORD uiThread = GetCurrentThreadId();
    std::vector<std::string> boxes;
    AfxSetMessageBoxHook(
        [&](LPCTSTR text, LPCTSTR, UINT)
        {
            boxes.emplace_back(text);
            return IDNO;
        });
    int answer = 0;
    LRESULT result = 0;
    DWORD workThread = 0;
    const HWND hOther = other.GetSafeHwnd();
    EXPECT_EQ(util.RunInWorker(
                  [&]
                  {
                      workThread = GetCurrentThreadId();
                      answer = ::MessageBox(nullptr, "Go on ?", "TarvikSQL Question", MB_YESNO);
                      result = ::SendMessage(hOther, WM_APP_ASK, 0, 0);
                  }),
              AUtil::kWorkerDone);
    EXPECT_NE(workThread, uiThread);
    EXPECT_EQ(boxes, std::vector<std::string>{"Go on ?"});
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(other.dwAskThread, uiThread) << "the window call ran on the user-interface thread";
}

TEST_F(AUtilWorkerTest, PaintsAreServedAndInputWaitsExceptTheInputWindows)
{
    const HWND hProgress = progress.GetSafeHwnd(), hOther = other.GetSafeHwnd();
    ResetEvent(other.hPainted);
    AUtil::WorkerOptions options;
    options.pInputWindow = &progress;
    EXPECT_EQ(util.RunInWorker(
                  [&]
                  {
                      ::PostMessage(hOther, WM_APP_PING, 1, 0);
                      ::PostMessage(hProgress, WM_APP_PING, 1, 0);
                      // Dispatched during the wait: the run goes on only once it arrived.
                      WaitForSingleObject(progress.hPinged, INFINITE);
                      ::InvalidateRect(hOther, nullptr, TRUE);
                      WaitForSingleObject(other.hPainted, INFINITE);
                  },
                  options),
              AUtil::kWorkerDone);
    EXPECT_EQ(progress.Count(WM_APP_PING), 1);
    EXPECT_EQ(other.Count(WM_APP_PING), 0) << "held back while the run went on";
    util.PumpMessages();
    EXPECT_EQ(other.Count(WM_APP_PING), 1) << "and dispatched after it";
}

TEST_F(AUtilWorkerTest, TheInputWindowAsksTheStopAndTheCancelEndsTheWork)
{
    HANDLE release = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    const HWND hProgress = progress.GetSafeHwnd();
    int nCancels = 0;
    AUtil::WorkerOptions options;
    options.pInputWindow = &progress;
    options.fnCancelRequested = [&] { return progress.Count(WM_APP_PING) > 0; };
    options.fnCancel = [&]
    {
        ++nCancels;
        SetEvent(release); // as a broken-off statement returns
    };
    EXPECT_EQ(util.RunInWorker(
                  [&]
                  {
                      ::PostMessage(hProgress, WM_APP_PING, 0, 0); // the Cancel button
                      WaitForSingleObject(release, INFINITE);
                  },
                  options),
              AUtil::kWorkerCancelled);
    EXPECT_EQ(nCancels, 1);

    // A cancel that came too early is sent again for as long as the work goes on.
    std::atomic<int> nRepeats{0};
    HANDLE third = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    progress.Watch({WM_APP_PING});
    options.dwCancelRepeatMs = 1;
    options.fnCancel = [&]
    {
        if (++nRepeats == 3)
            SetEvent(third);
    };
    EXPECT_EQ(util.RunInWorker(
                  [&]
                  {
                      ::PostMessage(hProgress, WM_APP_PING, 0, 0);
                      WaitForSingleObject(third, INFINITE);
                  },
                  options),
              AUtil::kWorkerCancelled);
    EXPECT_GE(nRepeats.load(), 3);
    CloseHandle(release);
    CloseHandle(third);
}

TEST_F(AUtilWorkerTest, WorkThatThrowsEndsTheRunWithItsText)
{
    CString error;
    EXPECT_EQ(util.RunInWorker([] { throw std::runtime_error("no route to host"); }, AUtil::WorkerOptions(),
                               &error),
              AUtil::kWorkerFailed);
    EXPECT_EQ(error, "no route to host");
    error.Empty();
    EXPECT_EQ(util.RunInWorker([] { throw 42; }, AUtil::WorkerOptions(), &error), AUtil::kWorkerFailed);
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_EQ(util.RunInWorker([] {}), AUtil::kWorkerDone) << "the runner is usable again";
}

TEST_F(AUtilWorkerTest, ARunStartedWhileAnotherWorkerIsBusyGetsAThreadOfItsOwn)
{
    // The outer work waits in a window call; the call, served on the user-interface thread,
    // runs a work of its own, which must not wait for the busy worker.
    DWORD dwOuter = 0, dwInner = 0;
    other.fnAsk = [&]
    { return static_cast<LRESULT>(util.RunInWorker([&] { dwInner = GetCurrentThreadId(); })); };
    LRESULT inner = -1;
    const HWND hOther = other.GetSafeHwnd();
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        dwOuter = dwInner = 0;
        EXPECT_EQ(util.RunInWorker(
                      [&]
                      {
                          dwOuter = GetCurrentThreadId();
                          inner = ::SendMessage(hOther, WM_APP_ASK, 0, 0);
                      }),
                  AUtil::kWorkerDone);
        EXPECT_EQ(inner, AUtil::kWorkerDone);
        EXPECT_NE(dwInner, 0u);
        EXPECT_NE(dwInner, dwOuter);
        EXPECT_NE(dwInner, GetCurrentThreadId());
    }
}
