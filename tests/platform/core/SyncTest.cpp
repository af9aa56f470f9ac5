// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the kernel objects and waits (events, mutexes, semaphores, handles, named mutexes
// between processes), the wait-service hook, the MFC synchronisation classes and Interlocked.
#include "core/CCriticalSection.h"
#include "core/CEvent.h"
#include "core/CMultiLock.h"
#include "core/CMutex.h"
#include "core/CSemaphore.h"
#include "core/CSingleLock.h"
#include "core/Interlocked.h"
#include "core/KernelObjects.h"
#include "core/Threads.h"
#include "core/WinError.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <spawn.h>
#include <sys/prctl.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The process's environment as a null-terminated array of "NAME=value" strings; startHolder copies
// it for the second process.
extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

// Whole milliseconds, rounded down. The steady clock does not follow changes to the system time,
// so the result cannot be negative.
long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Closes a handle at the end of a scope.
struct Handle
{
    explicit Handle(HANDLE h) : h(h) {}
    ~Handle()
    {
        // A null handle may be held, as after a failed open, and is not closed.
        if (h)
            CloseHandle(h);
    }
    // Lets a Handle be passed straight to the wait functions; ownership stays with the Handle.
    operator HANDLE() const { return h; }
    HANDLE h;
};

// Runs fn on a platform thread and gives its handle.
HANDLE startThread(std::function<DWORD()>* fn)
{
    // A lambda without captures converts to the plain function pointer CreateThread takes, so fn
    // travels as the thread's parameter. Only its address is passed: the caller must keep the
    // function alive until the thread has ended. What fn returns becomes the thread's exit code.
    return CreateThread(
        nullptr, 0, [](LPVOID p) -> DWORD { return (*static_cast<std::function<DWORD()>*>(p))(); }, fn, 0,
        nullptr);
}
} // namespace

// ---- Events and waits ---------------------------------------------------------------------------------

TEST(SyncTest, WaitOnUnsignalledEventTimesOut)
{
    Handle event(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(WaitForSingleObject(event, 60), WAIT_TIMEOUT);
    // The wait must not return early; the 10 ms of slack cover rounding and timer granularity.
    EXPECT_GE(msSince(start), 50);
    // A time-out of 0 only polls the state.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
}

TEST(SyncTest, AutoResetLetsOneWaitThroughManualResetStaysSet)
{
    const struct
    {
        const char* id;
        BOOL manual;
        // What a second wait finds straight after the first: an auto-reset event was used up by
        // it, a manual-reset one is still set.
        DWORD secondWait;
    } cases[] = {{"auto reset", FALSE, WAIT_TIMEOUT}, {"manual reset", TRUE, WAIT_OBJECT_0}};
    for (const auto& c : cases)
    {
        Handle event(CreateEvent(nullptr, c.manual, FALSE, nullptr));
        ASSERT_TRUE(SetEvent(event));
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0) << c.id;
        EXPECT_EQ(WaitForSingleObject(event, 0), c.secondWait) << c.id;
        // For the auto-reset case the event is already reset here, and ResetEvent must succeed all
        // the same.
        ASSERT_TRUE(ResetEvent(event));
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT) << c.id;
    }
}

TEST(SyncTest, SetEventWakesWaiterOnAnotherThread)
{
    Handle event(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    // Taken here because inside the lambda it would give the setter's own id.
    const int waiter = tarvik::test::CurrentThreadId();
    std::thread setter(
        [&]
        {
            // Without this the event could be set before the wait begins, and the test would pass
            // without waking anybody.
            tarvik::test::WaitUntilThreadBlocks(waiter); // in the wait
            SetEvent(event);
        });
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
    setter.join();
}

TEST(SyncTest, PulseEventReleasesWaitersAndLeavesEventReset)
{
    Handle event(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    EXPECT_TRUE(PulseEvent(event));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT) << "a pulse with nobody waiting is lost";

    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 2; ++i)
        waiters.emplace_back(
            [&]
            {
                if (WaitForSingleObject(event, INFINITE) == WAIT_OBJECT_0)
                    ++released;
            });
    // The waiters may not wait yet; pulse until both went through.
    while (released < 2)
    {
        // A pulse reaches just the threads waiting at that moment, so one pulse could miss a
        // waiter that has not got to its wait yet.
        PulseEvent(event);
        std::this_thread::yield();
    }
    for (auto& t : waiters)
        t.join();
    EXPECT_EQ(released, 2);
    // The event is manual-reset, so a signal left over from the last pulse would still show here.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
}

TEST(SyncTest, WaitForAnyGivesLowestSignalledIndex)
{
    Handle a(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    Handle b(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    const HANDLE both[] = {a, b};
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 10), WAIT_TIMEOUT);
    // Setting b first shows index 1 while a is unset. Both events are manual-reset, so b is still
    // signalled when a joins it and the lower index has to win.
    SetEvent(b);
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
    SetEvent(a);
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0);
}

TEST(SyncTest, WaitForAllTakesNothingUntilAllAreSignalled)
{
    Handle a(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    Handle b(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    const HANDLE both[] = {a, b};
    SetEvent(a);
    // With b unset the wait for all fails. Event a is auto-reset, so if the wait had taken it on
    // the way, the next wait on a would time out.
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 20), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(a, 0), WAIT_OBJECT_0) << "the failed wait for all must not reset a";

    // The check above used up a's signal, so it is set again for the successful wait.
    SetEvent(a);
    const int waiter = tarvik::test::CurrentThreadId();
    std::thread setter(
        [&]
        {
            tarvik::test::WaitUntilThreadBlocks(waiter); // waiting for both
            SetEvent(b);
        });
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, INFINITE), WAIT_OBJECT_0);
    setter.join();
    // Waiting for any of them would reveal a signal left on either event.
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_TIMEOUT) << "both auto-reset events were taken";
}

TEST(SyncTest, BadWaitsFail)
{
    Handle event(CreateEvent(nullptr, TRUE, TRUE, nullptr));
    // A wait for all refuses the same object named twice. The event is created signalled, so the
    // failure cannot come from its state.
    const HANDLE twice[] = {event, event};
    EXPECT_EQ(WaitForMultipleObjects(2, twice, TRUE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(WaitForMultipleObjects(2, twice, FALSE, 0), WAIT_OBJECT_0)
        << "any-wait may name an object twice";

    // A bare HANDLE, since the Handle guard would close it a second time at the end of the test.
    HANDLE closed = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    ASSERT_TRUE(CloseHandle(closed));
    EXPECT_EQ(WaitForSingleObject(closed, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(CloseHandle(closed));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // A null handle and an empty list are errors, not time-outs, even with a time-out of 0.
    EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForMultipleObjects(0, nullptr, FALSE, 0), WAIT_FAILED);
}

TEST(SyncTest, DuplicatedHandleKeepsObjectAfterOriginalIsClosed)
{
    HANDLE original = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE copy = nullptr;
    // With DUPLICATE_SAME_ACCESS the access argument, here 0, is ignored.
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), original, GetCurrentProcess(), &copy, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    EXPECT_NE(copy, original);
    ASSERT_TRUE(CloseHandle(original));
    // The object lives as long as one handle to it is open, so the copy still works after the
    // original is closed.
    EXPECT_TRUE(SetEvent(copy));
    EXPECT_EQ(WaitForSingleObject(copy, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(copy));
}

// ---- Mutexes and semaphores -----------------------------------------------------------------------------

TEST(SyncTest, MutexIsRecursiveForItsOwnerOnly)
{
    // Created owned by this thread, which counts as one take; the wait below makes it two. Hence
    // two releases succeed further down and the third fails.
    Handle mutex(CreateMutex(nullptr, TRUE, nullptr));
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);

    DWORD otherWait = 0;
    // Starts as TRUE so that the check for a refused release cannot pass on the initial value.
    BOOL otherRelease = TRUE;
    DWORD otherError = 0;
    std::thread other(
        [&]
        {
            otherWait = WaitForSingleObject(mutex, 20);
            otherRelease = ReleaseMutex(mutex);
            // Read on the thread whose call failed, because the last error is kept per thread.
            otherError = GetLastError();
        });
    other.join();
    EXPECT_EQ(otherWait, WAIT_TIMEOUT);
    EXPECT_FALSE(otherRelease);
    EXPECT_EQ(otherError, static_cast<DWORD>(ERROR_NOT_OWNER));

    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_FALSE(ReleaseMutex(mutex)) << "released as often as taken";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
}

TEST(SyncTest, MutexOfEndedOwnerThreadIsAbandoned)
{
    // Both kinds of thread: one the platform started and one it did not.
    Handle mutex(CreateMutex(nullptr, FALSE, nullptr));
    // This thread ends while it owns the mutex; nothing in it calls ReleaseMutex.
    std::thread foreign([&] { EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0); });
    foreign.join();
    // WAIT_ABANDONED still hands over ownership, so it needs a release like any other successful
    // wait.
    EXPECT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_ABANDONED);
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0) << "abandonment is reported once";
    EXPECT_TRUE(ReleaseMutex(mutex));

    // The wait's result becomes the exit code, which lets the test confirm that the thread really
    // took the mutex before it ended.
    std::function<DWORD()> takeAndEnd = [&] { return WaitForSingleObject(mutex, 0); };
    Handle platformThread(startThread(&takeAndEnd));
    ASSERT_EQ(WaitForSingleObject(platformThread, INFINITE), WAIT_OBJECT_0);
    // Differs from the expected 0, so a call that fails to fill it in does not pass unnoticed.
    DWORD code = 99;
    GetExitCodeThread(platformThread, &code);
    EXPECT_EQ(code, WAIT_OBJECT_0);
    const HANDLE handles[] = {platformThread, mutex};
    // The abandoned mutex has index 1 in the list, hence WAIT_ABANDONED_0 + 1. The time-out of 0
    // leaves no time for the mutex to be given up later than the thread's end is signalled.
    EXPECT_EQ(WaitForMultipleObjects(2, handles, TRUE, 0), WAIT_ABANDONED_0 + 1)
        << "given up before the thread's handle is signalled";
    EXPECT_TRUE(ReleaseMutex(mutex));
}

TEST(SyncTest, SemaphoreCountsDownAndRefusesToPassItsMaximum)
{
    // Starts at 2 with a maximum of 3, so two waits pass and the third finds 0.
    Handle semaphore(CreateSemaphore(nullptr, 2, 3, nullptr));
    EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_TIMEOUT);
    LONG previous = -1;
    // Going from 0 to exactly the maximum is allowed; previous receives the count before the
    // release.
    EXPECT_TRUE(ReleaseSemaphore(semaphore, 3, &previous));
    EXPECT_EQ(previous, 0);
    // The count stands at 3, so even one more would pass the maximum.
    EXPECT_FALSE(ReleaseSemaphore(semaphore, 1, &previous));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TOO_MANY_POSTS));
    // An initial count of 4 above the maximum of 3 is refused at creation.
    EXPECT_EQ(CreateSemaphore(nullptr, 4, 3, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(SyncTest, NamedObjectsShareOneNamespaceInTheProcess)
{
    // The pid keeps test runs going on at the same time from meeting under one name.
    const std::string name = "TarvikSyncTest-event-" + std::to_string(getpid());
    Handle first(CreateEvent(nullptr, TRUE, FALSE, name.c_str()));
    // After a successful create the last error tells a new object from an existing one, so it has
    // to be read before the next call.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    Handle second(CreateEvent(nullptr, TRUE, FALSE, name.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    Handle opened(OpenEvent(EVENT_ALL_ACCESS, FALSE, name.c_str()));
    ASSERT_NE(opened.h, nullptr);
    // Set through one handle and seen through the other two: all three lead to the same event.
    SetEvent(second);
    EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(opened, 0), WAIT_OBJECT_0);

    EXPECT_EQ(CreateMutex(nullptr, FALSE, name.c_str()), nullptr) << "the name belongs to an event";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(OpenEvent(EVENT_ALL_ACCESS, FALSE, "TarvikSyncTest-nobody-made-this"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

// ---- Named mutexes between processes -------------------------------------------------------------------

// Helper run as a second process by NamedMutexHeldByAnotherProcess: takes the mutex named in
// TARVIK_TEST_HOLD_MUTEX, says so on standard output and holds it until killed (by the first
// process, or with it should that one end first).
TEST(SyncTest, ChildHoldsNamedMutex)
{
    // In a normal run the variable is not set and the test skips itself, or it would block the
    // whole program.
    const char* name = std::getenv("TARVIK_TEST_HOLD_MUTEX");
    if (!name)
        GTEST_SKIP() << "runs only as the second process of NamedMutexHeldByAnotherProcess";
    const pid_t parent = getppid();
    // Has the kernel kill this process when its parent ends. A parent that ended before this call
    // sends no signal, which is why the parent's pid is compared again afterwards.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(1); // the first process is already gone
    HANDLE mutex = CreateMutex(nullptr, TRUE, name);
    // ERROR_SUCCESS means that the name was new, so the request for initial ownership was
    // honoured. For an existing name the create also gives a handle, but not the ownership.
    std::printf("%s\n", mutex && GetLastError() == ERROR_SUCCESS ? "TARVIK-OWNED" : "TARVIK-FAILED");
    // Standard output is a pipe here and therefore buffered; unflushed, the line would stay in
    // this process while the first one waits for it.
    std::fflush(stdout);
    // pause returns after a handled signal, hence the loop.
    for (;;)
        pause(); // never releases
}

namespace
{
// Starts this test program again to run ChildHoldsNamedMutex; gives its pid and the read end of
// its standard output.
pid_t startHolder(const std::string& name, int* output)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the pipe's write end becomes standard output; the read end is of no use there
    // and is closed.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string self = tarvik::test::SelfPath();
    std::string filter = "--gtest_filter=SyncTest.ChildHoldsNamedMutex";
    char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
    std::vector<std::string> env;
    // A copy is extended, so the variable reaches the child alone and this process's own
    // environment stays as it was.
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.push_back("TARVIK_TEST_HOLD_MUTEX=" + name);
    std::vector<char*> envp;
    // Pointers are taken once env is complete, because a later push_back could move the strings
    // and leave them dangling.
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns an error number rather than setting errno; the caller sees a failure as
    // pid -1.
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While this process kept a write end open, read would not report the end of the output after
    // the child died, and readVerdict would hang.
    close(pipeFds[1]);
    *output = pipeFds[0];
    return pid;
}

// Reads the child's output until its verdict line, or all of it when it ends without one.
std::string readVerdict(int fd)
{
    std::string text;
    for (;;)
    {
        // Searches all the text so far, because the test framework prints around the verdict and
        // one read may deliver just part of it.
        if (text.find("TARVIK-OWNED") != std::string::npos)
            return "TARVIK-OWNED";
        if (text.find("TARVIK-FAILED") != std::string::npos)
            return "TARVIK-FAILED";
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // 0 is the end of the output, a negative value an error; both end the reading.
        if (n <= 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}
} // namespace

TEST(SyncTest, NamedMutexHeldByAnotherProcess)
{
    // The name holds a space and a single backslash, so such characters have to work in names
    // shared between processes.
    const std::string name = "Tarvik SyncTest\\guard-" + std::to_string(getpid());
    int output = -1;
    const pid_t child = startHolder(name, &output);
    ASSERT_GT(child, 0);
    // Blocks until the child has reported, so the mutex is already held when this process opens
    // it.
    const std::string verdict = readVerdict(output);
    close(output);
    if (verdict != "TARVIK-OWNED")
    {
        // A child that reported failure still sits in its pause loop; waitpid without the kill
        // would not return.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        FAIL() << "the second process did not take the mutex: " << verdict;
    }

    HANDLE mutex = CreateMutex(nullptr, TRUE, name.c_str());
    ASSERT_NE(mutex, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(WaitForSingleObject(mutex, 50), WAIT_TIMEOUT)
        << "initial ownership is ignored for an existing name";
    // The timed-out wait gave this thread no ownership, so there is nothing for it to release.
    EXPECT_FALSE(ReleaseMutex(mutex));

    kill(child, SIGKILL); // a crash: the holder never releases
    // Collects the child, so it has certainly ended before the wait below.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_ABANDONED);
    EXPECT_TRUE(ReleaseMutex(mutex));
    CloseHandle(mutex);

    // Nobody has the name open now: a new mutex of that name, neither existing nor abandoned.
    Handle fresh(CreateMutex(nullptr, FALSE, name.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(WaitForSingleObject(fresh, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(ReleaseMutex(fresh));
    EXPECT_EQ(OpenMutex(MUTEX_ALL_ACCESS, FALSE, "Tarvik SyncTest never opened"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

// ---- Wait-service hook ---------------------------------------------------------------------------------

namespace
{
// A minimal stand-in for the window layer: calls carried to the serving thread.
std::mutex g_carriedLock;
// Guarded by g_carriedLock. carryAndWait adds calls from any thread, and serveCarriedCalls empties
// the list on the thread being served.
std::vector<std::function<void()>> g_carried;
// Counts the runs of the hook, including those that find no calls; ServiceHookScope sets it back
// to 0.
std::atomic<int> g_serveCalls{0};

bool serveCarriedCalls()
{
    ++g_serveCalls;
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> guard(g_carriedLock);
        // Takes the whole list under the lock and runs it after letting go. A call that carries
        // another one would otherwise lock the non-recursive mutex twice on one thread.
        calls.swap(g_carried);
    }
    for (auto& call : calls)
        call();
    // Tells whether this run had any calls to make.
    return !calls.empty();
}

// Carries fn to thread target and waits (bounded) until it ran there.
bool carryAndWait(DWORD target, std::function<void()> fn)
{
    Handle done(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    // The closure gets the bare handle; a copy of the guard in it would close the event when the
    // closure is destroyed.
    HANDLE doneHandle = done;
    {
        std::lock_guard<std::mutex> guard(g_carriedLock);
        g_carried.push_back(
            [fn, doneHandle]
            {
                fn();
                // Signalled after fn has returned, so the carrying thread can rely on everything
                // fn wrote.
                SetEvent(doneHandle);
            });
    }
    // The call is queued before the wake, or the target could serve an empty list and go back to
    // waiting. Without a registered hook the wake is refused and false comes back.
    if (!AfxWakeThreadForService(target))
        return false;
    return WaitForSingleObject(done, INFINITE) == WAIT_OBJECT_0;
}

struct ServiceHookScope
{
    ServiceHookScope()
    {
        // Cleared before the hook is registered, so the count covers this scope alone.
        g_serveCalls = 0;
        AfxSetWaitServiceHook(serveCarriedCalls);
    }
    ~ServiceHookScope()
    {
        // The hook goes first, so that no new wait runs it while the leftover calls are dropped.
        AfxSetWaitServiceHook(nullptr);
        std::lock_guard<std::mutex> guard(g_carriedLock);
        g_carried.clear();
    }
};
} // namespace

TEST(SyncTest, WaitingThreadServesCallsOfTheWorkerItWaitsFor)
{
    ServiceHookScope hook;
    const DWORD waiter = GetCurrentThreadId();
    DWORD ranOn = 0;
    // The worker waits for this thread to run its call while this thread waits for the worker to
    // end. The circle opens only if the wait below runs the hook; the exit code 1 then says that
    // the call was carried out.
    std::function<DWORD()> worker = [&]
    { return carryAndWait(waiter, [&] { ranOn = GetCurrentThreadId(); }) ? 1u : 0u; };
    Handle thread(startThread(&worker));
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0) << "dead-locked";
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, 1u);
    EXPECT_EQ(ranOn, waiter);
}

TEST(SyncTest, SleepAndLocksServeToo)
{
    ServiceHookScope hook;
    const DWORD waiter = GetCurrentThreadId();
    std::atomic<int> served{0};
    std::thread worker(
        [&]
        {
            // carryAndWait returns after its call has run, so the second call is not queued before
            // the first is served.
            carryAndWait(waiter, [&] { ++served; });
            carryAndWait(waiter, [&] { ++served; });
        });
    // Stays unset throughout, so the lock attempts below time out and act purely as waits in which
    // calls can be served.
    CEvent never;
    CSingleLock lock(&never);
    // Short sleeps let the loop look at served again soon after a call has run.
    while (served < 1)
        Sleep(10);
    while (served < 2)
        lock.Lock(10);
    worker.join();
    EXPECT_EQ(served, 2);
}

TEST(SyncTest, ServingKeepsTheTimeOutCountingFromTheStart)
{
    ServiceHookScope hook;
    const DWORD waiter = GetCurrentThreadId();
    std::atomic<bool> stop{false};
    std::thread waker(
        [&]
        {
            while (!stop)
            {
                // A wake every 5 ms interrupts the 150 ms wait many times over, well before it
                // could run out.
                AfxWakeThreadForService(waiter);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    Handle event(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(WaitForSingleObject(event, 150), WAIT_TIMEOUT);
    const long long elapsed = msSince(start);
    // Set after the time is taken, so the waker is active for the whole wait.
    stop = true;
    waker.join();
    // Had every wake started the time-out again, the wait would not have ended while the waker
    // kept waking it.
    EXPECT_GE(elapsed, 140);
    // Shows that wakes did reach the wait; without this the timing check would prove nothing.
    EXPECT_GT(g_serveCalls, 0);
}

TEST(SyncTest, WakeBeforeTheWaitIsServedAtItsStart)
{
    EXPECT_FALSE(AfxWakeThreadForService(GetCurrentThreadId())) << "no routine registered";
    ServiceHookScope hook;
    ASSERT_TRUE(AfxWakeThreadForService(GetCurrentThreadId()));
    // The second wake comes before the first is served and must merge with it, not queue up.
    ASSERT_TRUE(AfxWakeThreadForService(GetCurrentThreadId()));
    Handle event(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    // Even a poll with time-out 0 serves the pending wake before it gives up.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    EXPECT_EQ(g_serveCalls, 1) << "two wakes before the wait make one call";
}

// ---- MFC classes ---------------------------------------------------------------------------------------

TEST(SyncTest, SingleLockLocksAndUnlocksEachKindOfObject)
{
    CMutex mutex;
    CSemaphore semaphore(1, 1);
    // Signalled and manual-reset. CEvent takes the initial state first, the reverse of
    // CreateEvent.
    CEvent event(TRUE, TRUE);
    CCriticalSection section;
    CSyncObject* objects[] = {&mutex, &semaphore, &event, &section};
    for (CSyncObject* object : objects)
    {
        const char* id = object->GetRuntimeClass()->m_lpszClassName;
        {
            // TRUE takes the lock in the constructor.
            CSingleLock lock(object, TRUE);
            EXPECT_TRUE(lock.IsLocked()) << id;
            // A signalled manual-reset event lets everybody through, so it cannot keep another
            // thread out.
            if (object != &event)
            {
                bool otherGotIt = true;
                // Needs another thread because the mutex and the critical section would let their
                // owner in again.
                std::thread other([&] { otherGotIt = object->Lock(20); });
                other.join();
                EXPECT_FALSE(otherGotIt) << id;
            }
            EXPECT_TRUE(lock.Unlock()) << id;
            EXPECT_FALSE(lock.IsLocked()) << id;
            // Locked again so that the destructor has something to unlock at the end of the block.
            EXPECT_TRUE(lock.Lock(0)) << id;
        } // unlocks
        bool otherGotIt = false;
        std::thread other(
            [&]
            {
                otherGotIt = object->Lock(1000);
                if (otherGotIt)
                    object->Unlock();
            });
        other.join();
        EXPECT_TRUE(otherGotIt) << id << ": the lock's destructor unlocked";
    }
}

TEST(SyncTest, MultiLockWaitsForAnyOrAll)
{
    // Unset and manual-reset, so it stays signalled after SetEvent whichever wait sees it.
    CEvent first(FALSE, TRUE);
    CSemaphore second(0, 2);
    CSyncObject* objects[] = {&first, &second};
    CMultiLock lock(objects, 2);
    EXPECT_EQ(lock.Lock(10, FALSE), WAIT_TIMEOUT);
    // Unlocking a semaphore releases one count, here from 0 to 1.
    second.Unlock();
    EXPECT_EQ(lock.Lock(1000, FALSE), WAIT_OBJECT_0 + 1);
    EXPECT_FALSE(lock.IsLocked(0));
    EXPECT_TRUE(lock.IsLocked(1));
    EXPECT_TRUE(lock.Unlock());
    EXPECT_FALSE(lock.IsLocked(1));

    // Takes the returned count away again. The count is 0 afterwards, so the next wait for all
    // finds just the event signalled and times out.
    ASSERT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0) << "Unlock gave the count back";
    first.SetEvent();
    EXPECT_EQ(lock.Lock(10, TRUE), WAIT_TIMEOUT);
    second.Unlock();
    EXPECT_EQ(lock.Lock(1000, TRUE), WAIT_OBJECT_0);
    EXPECT_TRUE(lock.IsLocked(0));
    EXPECT_TRUE(lock.IsLocked(1));
    // The list has indexes 0 and 1; one beyond it reads as not locked.
    EXPECT_FALSE(lock.IsLocked(2));
}

TEST(SyncTest, InterlockedOperationsAreAtomic)
{
    volatile LONG counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [&]
            {
                // Each round adds 1 + 2 - 1 = 2, so four threads of 10000 rounds reach 80000. A
                // lost update would change the total.
                for (int i = 0; i < 10000; ++i)
                {
                    InterlockedIncrement(&counter);
                    InterlockedExchangeAdd(&counter, 2);
                    InterlockedDecrement(&counter);
                }
            });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(counter, 80000);
    // The return value is the one found, not the one stored: 80000 differs from the comparand 1,
    // so the 5 is not written. The next call matches and stores it.
    EXPECT_EQ(InterlockedCompareExchange(&counter, 5, 1), 80000) << "no exchange when it differs";
    EXPECT_EQ(InterlockedCompareExchange(&counter, 5, 80000), 80000);
    // Gives back the old value, the 5 that the matching exchange stored.
    EXPECT_EQ(InterlockedExchange(&counter, 9), 5);
    EXPECT_EQ(counter, 9);
}
