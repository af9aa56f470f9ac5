// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of MsgWaitForMultipleObjects: an object, a message in the queue of a worker thread, the
// time-out, and bad arguments.
#include "ui/WinMsgWait.h"

#include "ui/WindowFunctions.h"

#include "core/KernelObjects.h"
#include "core/Threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(WinMsgWaitTest, WorkerWakesForItsObjectsAndItsMessages)
{
    std::atomic<DWORD> workerId{0};
    DWORD results[3] = {};
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    HANDLE ready = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE firstDone = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    std::thread worker(
        [&]
        {
            MSG msg;
            PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE); // the thread gets its queue
            workerId = GetCurrentThreadId();
            SetEvent(ready);
            results[0] = MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_ALLINPUT);
            SetEvent(firstDone);
            results[1] = MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_ALLINPUT);
            PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
            results[2] = MsgWaitForMultipleObjects(1, &event, FALSE, 30, QS_ALLINPUT);
        });
    ASSERT_EQ(WaitForSingleObject(ready, INFINITE), WAIT_OBJECT_0);
    SetEvent(event);
    ASSERT_EQ(WaitForSingleObject(firstDone, INFINITE), WAIT_OBJECT_0); // the event's wait is over
    ASSERT_TRUE(PostThreadMessage(workerId, WM_USER + 1, 0, 0));
    worker.join();
    EXPECT_EQ(results[0], WAIT_OBJECT_0);
    EXPECT_EQ(results[1], WAIT_OBJECT_0 + 1);
    EXPECT_EQ(results[2], static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(MsgWaitForMultipleObjects(1, nullptr, FALSE, 0, QS_ALLINPUT), WAIT_FAILED);
    CloseHandle(event);
    CloseHandle(ready);
    CloseHandle(firstDone);
}

TEST(WinMsgWaitTest, ExWakesOnlyForMessagesQueuedSinceTheQueueWasLookedAt)
{
    DWORD results[4] = {};
    HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    std::thread worker(
        [&]
        {
            MSG msg;
            PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE); // the thread gets its queue
            const DWORD self = GetCurrentThreadId();
            PostThreadMessage(self, WM_USER + 1, 0, 0);
            // Queued after the last look: it wakes the wait, which counts it as looked at.
            results[0] = MsgWaitForMultipleObjectsEx(1, &event, INFINITE, QS_ALLINPUT, 0);
            // Still in the queue but looked at: only the time-out ends this one.
            results[1] = MsgWaitForMultipleObjectsEx(1, &event, 30, QS_ALLINPUT, 0);
            // Any waiting message counts with MWMO_INPUTAVAILABLE, as for the plain wait.
            results[2] = MsgWaitForMultipleObjectsEx(1, &event, 30, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            PostThreadMessage(self, WM_USER + 2, 0, 0);
            results[3] = MsgWaitForMultipleObjectsEx(1, &event, INFINITE, QS_ALLINPUT, 0);
        });
    worker.join();
    EXPECT_EQ(results[0], WAIT_OBJECT_0 + 1);
    EXPECT_EQ(results[1], static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(results[2], WAIT_OBJECT_0 + 1);
    EXPECT_EQ(results[3], WAIT_OBJECT_0 + 1);
    SetEvent(event);
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &event, 0, QS_ALLINPUT, 0), WAIT_OBJECT_0);
    CloseHandle(event);
}
