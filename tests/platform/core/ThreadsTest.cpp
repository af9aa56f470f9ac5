// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CWinThread, AfxBeginThread, AfxEndThread and the Win32 thread functions.
#include "core/CWinThread.h"
#include "core/WinError.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace
{
// Duplicates a thread's handle so it can be waited on after an auto-delete CWinThread is gone.
HANDLE duplicate(HANDLE h)
{
    // Each successful call opens a second handle to the same thread object, with its own lifetime,
    // so the caller must close it. A failed duplication is recorded with EXPECT, since a fatal
    // ASSERT can't be used in a function that returns a value.
    HANDLE copy = nullptr;
    EXPECT_TRUE(
        DuplicateHandle(GetCurrentProcess(), h, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS));
    return copy;
}

DWORD exitCodeOf(HANDLE h)
{
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(h, &code));
    return code;
}

// Worker threads write these and the test thread reads them, hence the atomics. They keep their
// values from test to test, so a test that checks g_ran or g_destroyed resets it before starting
// its thread.
std::atomic<bool> g_ran{false};
std::atomic<CWinThread*> g_seenThread{nullptr};
std::atomic<DWORD> g_seenId{0};
std::atomic<int> g_destroyed{0};

UINT AFX_CDECL recordAndReturn42(LPVOID param)
{
    g_seenThread = AfxGetThread();
    g_seenId = GetCurrentThreadId();
    g_ran = true;
    // Gives 42 for a null parameter and 43 otherwise, so an exit code of 42 also shows that the
    // null argument arrived unchanged.
    return 42 + (param ? 1 : 0);
}

struct Unwound
{
    ~Unwound() { ++g_destroyed; }
};

// The noreturn mark is what lets endEarly finish without a return statement. AfxEndThread is
// called one frame below the thread function so that unwinding has two frames to pass through,
// each with one Unwound local.
[[noreturn]] void endFromDeepDown()
{
    Unwound local;
    AfxEndThread(7);
}

UINT AFX_CDECL endEarly(LPVOID)
{
    Unwound local;
    endFromDeepDown();
}

// A thread class as the program derives them: InitInstance decides, ExitInstance gives the code.
class CTestThread : public CWinThread
{
    DECLARE_DYNCREATE(CTestThread)
public:
    BOOL InitInstance() override { return s_initResult; }
    // The two codes tell the paths apart: 5 after a successful InitInstance, 6 after a failed one.
    int ExitInstance() override { return s_initResult ? 5 : 6; }
    ~CTestThread() override { ++g_destroyed; }
    // AfxBeginThread creates the object from its runtime class, so a test can't hand it
    // constructor arguments. This static carries the choice instead and must be set before the
    // thread is resumed.
    static inline BOOL s_initResult = TRUE;
};
IMPLEMENT_DYNCREATE(CTestThread, CWinThread)

class CNotAThread : public CObject
{
    // Can be created dynamically but doesn't derive from CWinThread, which makes it the runtime
    // class that AfxBeginThread has to refuse.
    DECLARE_DYNCREATE(CNotAThread)
};
IMPLEMENT_DYNCREATE(CNotAThread, CObject)
} // namespace

TEST(ThreadsTest, BeginThreadRunsFunctionAndKeepsExitCode)
{
    g_ran = false;
    CWinThread* thread =
        AfxBeginThread(recordAndReturn42, nullptr, THREAD_PRIORITY_BELOW_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    // With auto-delete off, the object outlives its thread. The checks after the wait can still
    // read its handle and ID, and the test has to delete it itself.
    thread->m_bAutoDelete = FALSE;
    EXPECT_NE(thread->m_nThreadID, 0u);
    EXPECT_NE(thread->m_nThreadID, GetCurrentThreadId());
    EXPECT_EQ(thread->GetThreadPriority(), THREAD_PRIORITY_BELOW_NORMAL);
    // The short timeout is the expected result here: it gives a thread that wrongly started the
    // chance to set g_ran before the next check.
    EXPECT_EQ(WaitForSingleObject(thread->m_hThread, 30), WAIT_TIMEOUT) << "suspended";
    EXPECT_FALSE(g_ran);
    EXPECT_EQ(exitCodeOf(thread->m_hThread), static_cast<DWORD>(STILL_ACTIVE));

    // ResumeThread returns the suspend count from before the call. 1 means that this call brought
    // it to 0 and let the thread run.
    EXPECT_EQ(thread->ResumeThread(), 1u);
    ASSERT_EQ(WaitForSingleObject(*thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(exitCodeOf(*thread), 42u);
    EXPECT_EQ(g_seenThread, thread);
    EXPECT_EQ(g_seenId, thread->m_nThreadID);
    EXPECT_EQ(GetThreadId(*thread), thread->m_nThreadID);
    delete thread;
}

TEST(ThreadsTest, AutoDeleteThreadCanBeWaitedOnThroughDuplicatedHandle)
{
    g_destroyed = 0;
    CTestThread::s_initResult = TRUE;
    CWinThread* thread =
        AfxBeginThread(RUNTIME_CLASS(CTestThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    // Must come before ResumeThread: auto-delete is still on, so afterwards neither the object nor
    // its m_hThread may be touched.
    HANDLE handle = duplicate(thread->m_hThread);
    // Run is the thread's message loop; WM_QUIT ends it.
    EXPECT_TRUE(thread->PostThreadMessage(WM_QUIT, 0, 0));
    thread->ResumeThread(); // from here on the object may be gone
    ASSERT_EQ(WaitForSingleObject(handle, INFINITE), WAIT_OBJECT_0);
    // The destructor has to run before the handle is signalled; otherwise this read, straight
    // after the wait, could still see 0.
    EXPECT_EQ(g_destroyed, 1) << "deleted before its handle is signalled";
    EXPECT_EQ(exitCodeOf(handle), 5u) << "InitInstance, then Run, which gives ExitInstance's code";
    EXPECT_TRUE(CloseHandle(handle));
}

TEST(ThreadsTest, FailedInitInstanceEndsWithExitInstanceCode)
{
    g_destroyed = 0;
    CTestThread::s_initResult = FALSE;
    CWinThread* thread =
        AfxBeginThread(RUNTIME_CLASS(CTestThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    HANDLE handle = duplicate(thread->m_hThread);
    // No WM_QUIT is posted in this test. A failed InitInstance must skip Run, or the infinite wait
    // below would never return.
    thread->ResumeThread();
    ASSERT_EQ(WaitForSingleObject(handle, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(exitCodeOf(handle), 6u);
    EXPECT_EQ(g_destroyed, 1);
    CloseHandle(handle);
    // The static outlives the test, so the default is put back for whichever test runs next.
    CTestThread::s_initResult = TRUE;

    // Neither a class that isn't a thread nor a null function yields a thread object; the caller
    // gets null.
    EXPECT_EQ(AfxBeginThread(RUNTIME_CLASS(CNotAThread)), nullptr);
    EXPECT_EQ(AfxBeginThread(static_cast<AFX_THREADPROC>(nullptr), nullptr), nullptr);
}

TEST(ThreadsTest, EndThreadUnwindsTheStackWithItsCode)
{
    g_destroyed = 0;
    CWinThread* thread = AfxBeginThread(endEarly, nullptr, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    HANDLE handle = duplicate(thread->m_hThread);
    thread->ResumeThread();
    ASSERT_EQ(WaitForSingleObject(handle, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(exitCodeOf(handle), 7u);
    // One Unwound lives in endFromDeepDown and one in endEarly. A count of 0 would mean that the
    // thread ended without unwinding, 1 that only one of the frames was unwound.
    EXPECT_EQ(g_destroyed, 2) << "both frames' locals were destroyed";
    CloseHandle(handle);
}

TEST(ThreadsTest, SuspendCountsOnlyBeforeTheStart)
{
    // Lives on the test's stack while the new thread writes to it through the parameter, so the
    // test has to wait for the thread's end before it returns.
    std::atomic<bool> ran{false};
    HANDLE thread = CreateThread(
        nullptr, 64 * 1024,
        [](LPVOID p) -> DWORD
        {
            *static_cast<std::atomic<bool>*>(p) = true;
            return 3;
        },
        &ran, CREATE_SUSPENDED, nullptr);
    ASSERT_NE(thread, nullptr);
    // Both calls return the previous count. Created at 1, the thread goes to 2 (returns 1), back
    // to 1 (returns 2) and is still suspended, so the wait times out. The next resume returns 1,
    // reaches 0 and starts it.
    EXPECT_EQ(SuspendThread(thread), 1u);
    EXPECT_EQ(ResumeThread(thread), 2u);
    EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);
    EXPECT_FALSE(ran);
    EXPECT_EQ(ResumeThread(thread), 1u);
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(exitCodeOf(thread), 3u);
    // The thread has ended by now: resuming it reports a count of 0, while suspending it is
    // refused with -1 and an error code.
    EXPECT_EQ(ResumeThread(thread), 0u);
    EXPECT_EQ(SuspendThread(thread), static_cast<DWORD>(-1));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    EXPECT_FALSE(TerminateThread(thread, 1));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    // The last error still holds ERROR_NOT_SUPPORTED from the call before, so the next check also
    // shows that this failure sets its own code.
    EXPECT_FALSE(SetThreadPriority(thread, 7));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_TRUE(CloseHandle(thread));
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_ERROR_RETURN);
}

TEST(ThreadsTest, CurrentThreadCanBeWaitedOnThroughItsDuplicatedPseudoHandle)
{
    HANDLE handle = nullptr;
    DWORD id = 0;
    std::thread plain(
        [&]
        {
            // GetCurrentThread returns a pseudo handle that means whichever thread uses it. It
            // must be duplicated inside the thread itself to become a real handle that others can
            // wait on.
            handle = duplicate(GetCurrentThread());
            id = GetCurrentThreadId();
        });
    // The join also orders the writes to handle and id before the reads below, so neither needs to
    // be atomic.
    plain.join();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(WaitForSingleObject(handle, INFINITE), WAIT_OBJECT_0) << "signalled when the thread ended";
    EXPECT_EQ(GetThreadId(handle), id);
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_EQ(GetCurrentThreadId(), GetCurrentThreadId());
    CloseHandle(handle);
}

namespace
{
// Plain variables are enough: they are written either by the test thread itself or by a worker
// that the test waits for before reading them.
ULONG_PTR g_low = 0;
ULONG_PTR g_high = 0;
ULONG_PTR g_frame = 0;

UINT recordStackLimits(LPVOID)
{
    GetCurrentThreadStackLimits(&g_low, &g_high);
    // The address of this function's own frame is a point certain to lie on the running thread's
    // stack, so the limits must enclose it.
    g_frame = reinterpret_cast<ULONG_PTR>(__builtin_frame_address(0));
    return 0;
}
} // namespace

TEST(ThreadsTest, StackLimitsEncloseTheCallersFrameOnEveryThread)
{
    // Called directly first, which checks the limits of the test's own thread, one that
    // AfxBeginThread didn't start.
    recordStackLimits(nullptr);
    EXPECT_LT(g_low, g_frame);
    EXPECT_GT(g_high, g_frame);

    const UINT requested = 512 * 1024;
    // Started suspended: a thread that ended before m_bAutoDelete was cleared would delete itself.
    CWinThread* thread =
        AfxBeginThread(recordStackLimits, nullptr, THREAD_PRIORITY_NORMAL, requested, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    ASSERT_EQ(WaitForSingleObject(*thread, INFINITE), WAIT_OBJECT_0);
    delete thread;
    EXPECT_LT(g_low, g_frame);
    EXPECT_GT(g_high, g_frame);
    // The size must be at least the 512 KiB asked for and below 1 MiB. The lower bound leaves room
    // for rounding up, the upper one catches a request that was ignored in favour of a larger
    // default.
    EXPECT_GE(g_high - g_low, requested);
    EXPECT_LT(g_high - g_low, 2u * requested);
}

namespace
{
// A thread-local object whose destructor, part of its thread's own end, waits until the process
// has begun to end.
std::mutex g_endLock;
std::condition_variable g_endChanged;
// g_exitBegun is set by an exit handler and releases the destructor; g_threadEnded is set by the
// destructor and read by the last exit handler. Both are guarded by g_endLock.
bool g_exitBegun = false;
bool g_threadEnded = false;

struct EndOfThreadWatch
{
    ~EndOfThreadWatch()
    {
        std::unique_lock<std::mutex> lock(g_endLock);
        // The predicate covers either order: if the flag was set before the thread got here, the
        // wait returns at once and no notification is lost.
        g_endChanged.wait(lock, [] { return g_exitBegun; });
        g_threadEnded = true;
    }
};
// Constructed in a thread only when that thread uses it, which is why the thread function below
// takes its address. Without that use no destructor would run at the thread's end.
thread_local EndOfThreadWatch t_endWatch;
} // namespace

// A thread's kernel object was marked ended before the system thread had run its own end, and
// nobody joined it: the process was taken down while such threads still ran (the leak checker's
// stop of all threads at exit now and then crashed on one).
TEST(ThreadsTest, TheEndOfTheProcessWaitsForEndedThreadsToFinishTheirOwnEnd)
{
    // The statement runs in a child process, which must exit with code 0 and write text matching
    // "thread ended" to stderr. Exit handlers run in reverse order of registration, so the two
    // registered here bracket the thread's creation: the later one releases the thread, the
    // earlier one reports.
    EXPECT_EXIT(
        {
            // Registered first, so it runs last.
            std::atexit(
                []
                {
                    std::lock_guard<std::mutex> lock(g_endLock);
                    std::fprintf(stderr, "thread %s\n", g_threadEnded ? "ended" : "still ending");
                    // Ends the process at once with the verdict as its exit code, without running
                    // further exit handlers or static destructors.
                    std::_Exit(g_threadEnded ? 0 : 1);
                });
            HANDLE thread = CreateThread(
                nullptr, 0,
                [](LPVOID) -> DWORD
                {
                    (void)&t_endWatch;
                    return 0;
                },
                nullptr, 0, nullptr);
            // Runs first: lets the thread's end go on.
            std::atexit(
                []
                {
                    std::lock_guard<std::mutex> lock(g_endLock);
                    // Set only once exit has begun. The wait on the thread's handle therefore has
                    // to return while the thread is still held in its thread-local destructor; if
                    // it waited for that too, the child would hang.
                    g_exitBegun = true;
                    g_endChanged.notify_all();
                });
            WaitForSingleObject(thread, INFINITE);
            CloseHandle(thread);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "thread ended");
}
