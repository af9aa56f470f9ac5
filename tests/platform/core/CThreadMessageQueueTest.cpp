// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the per-thread message queue and the message loop of thread classes: messages posted
// right after the thread starts are kept, ON_THREAD_MESSAGE handlers run on the thread, OnIdle
// is counted as MFC counts it, WM_QUIT ends Run with its code, and filters take the right messages.
#include "core/CThreadMessageQueue.h"
#include "core/CWinThread.h"
#include "core/KernelObjects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
const UINT WM_WORK = WM_USER + 1077;

// A worker thread class as the program writes them: work arrives as thread messages.
class CWorkerThread : public CWinThread
{
    DECLARE_DYNCREATE(CWorkerThread)
public:
    static inline std::mutex lock;
    static inline std::vector<WPARAM> work;
    static inline std::vector<LONG> idle;
    static inline std::atomic<DWORD> handlerThread{0};

    afx_msg void OnWork(WPARAM wParam, LPARAM)
    {
        std::lock_guard<std::mutex> guard(lock);
        work.push_back(wParam);
        handlerThread = GetCurrentThreadId();
    }
    BOOL OnIdle(LONG lCount) override
    {
        std::lock_guard<std::mutex> guard(lock);
        idle.push_back(lCount);
        return lCount < 1; // one more round of idle work, then none
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CWorkerThread, CWinThread)
BEGIN_MESSAGE_MAP(CWorkerThread, CWinThread)
ON_THREAD_MESSAGE(WM_WORK, OnWork)
END_MESSAGE_MAP()

DWORD exitCodeOf(HANDLE thread)
{
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    return code;
}
} // namespace

TEST(CThreadMessageQueueTest, ThreadClassRunsAMessageLoopUntilWmQuit)
{
    CWorkerThread::work.clear();
    CWorkerThread::idle.clear();
    CWinThread* thread =
        AfxBeginThread(RUNTIME_CLASS(CWorkerThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    // Posted before the thread even runs: kept in its queue.
    EXPECT_TRUE(thread->PostThreadMessage(WM_WORK, 1, 0));
    thread->ResumeThread();
    EXPECT_TRUE(thread->PostThreadMessage(WM_WORK, 2, 0));
    EXPECT_TRUE(thread->PostThreadMessage(WM_QUIT, 9, 0));
    ASSERT_EQ(WaitForSingleObject(thread->m_hThread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(exitCodeOf(thread->m_hThread), 9u) << "ExitInstance gives the WM_QUIT code";
    EXPECT_EQ(CWorkerThread::work, (std::vector<WPARAM>{1, 2}));
    EXPECT_EQ(CWorkerThread::handlerThread, thread->m_nThreadID);
    EXPECT_FALSE(thread->PostThreadMessage(WM_WORK, 3, 0)) << "the queue goes with the thread";
    delete thread;
}

TEST(CThreadMessageQueueTest, IdleIsCountedUntilOnIdleHasNothingLeft)
{
    CWorkerThread::idle.clear();
    CWinThread* thread =
        AfxBeginThread(RUNTIME_CLASS(CWorkerThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    // Wait until the loop has gone idle once (OnIdle 0 and 1), then wake it with work.
    for (;;)
    {
        {
            std::lock_guard<std::mutex> guard(CWorkerThread::lock);
            if (CWorkerThread::idle.size() >= 2)
                break;
        }
        std::this_thread::yield();
    }
    thread->PostThreadMessage(WM_WORK, 5, 0);
    thread->PostThreadMessage(WM_QUIT, 0, 0);
    ASSERT_EQ(WaitForSingleObject(thread->m_hThread, INFINITE), WAIT_OBJECT_0);
    std::lock_guard<std::mutex> guard(CWorkerThread::lock);
    ASSERT_GE(CWorkerThread::idle.size(), 2u);
    EXPECT_EQ(CWorkerThread::idle[0], 0);
    EXPECT_EQ(CWorkerThread::idle[1], 1);
    delete thread;
}

TEST(CThreadMessageQueueTest, PeekTakesMatchingMessagesAndQuitOnlyWhenNothingElseMatches)
{
    CThreadMessageQueue queue(1);
    queue.Post(MSG{nullptr, WM_USER, 1, 0, 0, {0, 0}});
    queue.PostQuit(4);
    queue.Post(MSG{nullptr, WM_KEYDOWN, 2, 0, 0, {0, 0}});
    MSG next{};
    MSG chars[] = {{nullptr, WM_CHAR, 'a', 0, 0, {0, 0}}, {nullptr, WM_CHAR, 'b', 0, 0, {0, 0}}};
    queue.PostNext(chars, 2);

    MSG msg;
    ASSERT_TRUE(queue.Peek(&msg, WM_KEYFIRST, WM_KEYLAST, nullptr, TRUE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('a')) << "characters put at the head come first";
    ASSERT_TRUE(queue.Peek(&msg, WM_KEYFIRST, WM_KEYLAST, nullptr, TRUE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('b'));
    ASSERT_TRUE(queue.Peek(&msg, WM_KEYFIRST, WM_KEYLAST, nullptr, FALSE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN)) << "PM_NOREMOVE leaves it";
    ASSERT_TRUE(queue.Peek(&msg, WM_KEYFIRST, WM_KEYLAST, nullptr, TRUE));
    ASSERT_TRUE(queue.Peek(&msg, WM_KEYFIRST, WM_KEYLAST, nullptr, TRUE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT))
        << "quit is taken whatever the filter, once nothing matches";
    EXPECT_EQ(msg.wParam, 4u);
    ASSERT_TRUE(queue.Peek(&next, 0, 0, nullptr, TRUE));
    EXPECT_EQ(next.message, static_cast<UINT>(WM_USER));
    EXPECT_FALSE(queue.Peek(&next, 0, 0, nullptr, TRUE));
    EXPECT_FALSE(queue.Wait(10)) << "nothing new was posted";
}
