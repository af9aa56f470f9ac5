// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's cursor, message pumping and waiting: no cursor change without a main window,
// the recorder cursor while recording, a pump that never blocks and leaves the quit request, and
// a wait that keeps its deadline while input is dispatched.
#include "DBUtilities/AUtil.h"

#include "platform/ui/WindowTestSupport.h"

#include "core/KernelObjects.h"
#include "core/Threads.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"

#include "support/TestSupport.h"

#include <atomic>
#include <thread>

namespace
{
const UINT WM_APP_PING = WM_USER + 21;

bool g_recording = false;
BOOL isRecording()
{
    return g_recording;
}

class AUtilWaitTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR);
        ASSERT_TRUE(frame.CreateTop(200, 100));
    }
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        AUtil::SetRecordingQuery(nullptr);
        g_recording = false;
        UiTest::TearDown();
    }

    CWinApp app{"TarvikTest"};
    CRecorderWnd frame;
};
} // namespace

TEST_F(AUtilWaitTest, WithoutMainWindowTheCursorStays)
{
    AUtil util;
    ::SetCursor(AfxLoadStandardCursor(IDC_IBEAM));
    EXPECT_EQ(util.SetCursor(IDC_WAIT), nullptr);
    EXPECT_EQ(util.SetResourceCursor(30037), nullptr);
    EXPECT_EQ(::GetCursor(), AfxLoadStandardCursor(IDC_IBEAM));
}

TEST_F(AUtilWaitTest, CursorFollowsTheRequestUnlessAMacroIsRecorded)
{
    app.m_pMainWnd = &frame;
    AUtil util;
    ::SetCursor(AfxLoadStandardCursor(IDC_ARROW));
    EXPECT_EQ(util.SetCursor(IDC_WAIT), AfxLoadStandardCursor(IDC_ARROW));
    EXPECT_EQ(::GetCursor(), AfxLoadStandardCursor(IDC_WAIT));

    const HCURSOR recorder = AfxLoadCursor(30037);
    ASSERT_NE(recorder, nullptr);
    AUtil::SetRecordingQuery(isRecording);
    g_recording = true;
    util.SetCursor(IDC_WAIT);
    EXPECT_EQ(::GetCursor(), recorder);
    util.SetCursor(IDC_ARROW);
    EXPECT_EQ(::GetCursor(), recorder);
    util.SetResourceCursor(366);
    EXPECT_EQ(::GetCursor(), recorder);
    g_recording = false;
    util.SetCursor(IDC_ARROW);
    EXPECT_EQ(::GetCursor(), AfxLoadStandardCursor(IDC_ARROW));
}

TEST_F(AUtilWaitTest, PumpDispatchesWhatWaitsAndLeavesTheQuitRequest)
{
    AUtil util;
    util.PumpMessages(); // an empty queue: back at once
    frame.Watch({WM_APP_PING});
    frame.PostMessage(WM_APP_PING, 1);
    frame.PostMessage(WM_APP_PING, 2);
    ::PostQuitMessage(5);
    util.PumpMessages();
    ASSERT_EQ(frame.Count(WM_APP_PING), 2);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 5u);
}

TEST_F(AUtilWaitTest, WaitEndsWithTheEventOrItsTimeOut)
{
    AUtil util;
    HANDLE signalled = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    HANDLE never = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    EXPECT_TRUE(util.WaitWithMessageLoop(signalled, 0));
    EXPECT_FALSE(util.WaitWithMessageLoop(never, 0));
    EXPECT_TRUE(util.WaitWithMessageLoop(signalled, 1000));
    EXPECT_FALSE(util.WaitWithMessageLoop(never, 50));

    HANDLE later = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    const int waiter = tarvik::test::CurrentThreadId();
    std::thread setter(
        [later, waiter]
        {
            tarvik::test::WaitUntilThreadBlocks(waiter); // in the wait
            SetEvent(later);
        });
    EXPECT_TRUE(util.WaitWithMessageLoop(later, INFINITE));
    setter.join();
    EXPECT_FALSE(util.WaitWithMessageLoop(nullptr, 10)); // a failed wait
    CloseHandle(signalled);
    CloseHandle(never);
    CloseHandle(later);
}

TEST_F(AUtilWaitTest, InputDuringTheWaitIsDispatchedAndDoesNotLengthenIt)
{
    // Symptom guarded against: each message starting the time-out anew, so a steady stream of
    // input kept the caller waiting for as long as the stream lasted (here: for good, until
    // ctest's time-out ends the test).
    frame.Watch({WM_APP_PING});
    const HWND target = frame.GetSafeHwnd();
    std::atomic<bool> stop{false};
    PostMessage(target, WM_APP_PING, 0, 0); // input waiting when the wait starts
    std::thread poster(
        [&]
        {
            for (int i = 1; !stop; ++i) // input until the wait is over
            {
                PostMessage(target, WM_APP_PING, i, 0);
                Sleep(20);
            }
        });
    HANDLE never = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    EXPECT_FALSE(AUtil().WaitWithMessageLoop(never, 300));
    stop = true;
    poster.join();
    EXPECT_GT(frame.Count(WM_APP_PING), 0);
    CloseHandle(never);
}
