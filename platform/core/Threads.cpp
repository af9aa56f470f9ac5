// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: threads over pthreads (see Threads.h). Every thread starts in threadMain,
// publishes its id, waits at a start gate while it is suspended, runs its entry, puts itself on
// the list of ended threads and then marks its kernel object ended. The system thread still runs
// its own end after that (thread-local destructors, freeing its storage); the next thread start
// and the end of the process join the ended threads, so none is still ending while the process is
// taken down.
#include "core/Threads.h"

#include "core/KernelObjects_p.h"

#include <cerrno>
#include <cstdlib>
#include <limits.h>
#include <mutex>
#include <pthread.h>
#include <unistd.h>
#include <vector>

namespace tarvik::kernel
{
namespace
{
thread_local bool t_platformThread = false;

// The system threads whose entry has ended and that nobody has joined yet.
struct EndedThreads
{
    std::mutex lock;
    std::vector<pthread_t> ids;
};

EndedThreads& endedThreads()
{
    static EndedThreads* ended = new EndedThreads; // also for threads that end during the exit
    return *ended;
}

void joinEndedThreads()
{
    std::vector<pthread_t> ids;
    {
        std::lock_guard<std::mutex> guard(endedThreads().lock);
        ids.swap(endedThreads().ids);
    }
    for (const pthread_t id : ids)
        pthread_join(id, nullptr);
}

void* threadMain(void* carrier)
{
    std::shared_ptr<Thread> thread = std::move(*static_cast<std::shared_ptr<Thread>*>(carrier));
    delete static_cast<std::shared_ptr<Thread>*>(carrier);
    t_platformThread = true;
    std::shared_ptr<ThreadState> state = currentThreadState();
    {
        std::unique_lock<std::mutex> lock(kernelLock());
        state->thread = thread;
        thread->tid = state->tid;
        thread->stateChanged.notify_all();
        thread->stateChanged.wait(lock, [&] { return thread->suspendCount == 0; });
        thread->started = true;
    }
    DWORD exitCode;
    try
    {
        exitCode = thread->entry(thread->param);
    }
    catch (const ThreadExitRequest& request)
    {
        exitCode = request.exitCode;
    }
    {
        // Listed before the kernel object is marked ended: whoever waited for it and then ends the
        // process finds it to join.
        std::lock_guard<std::mutex> guard(endedThreads().lock);
        endedThreads().ids.push_back(pthread_self());
    }
    threadEnded(*state, true, exitCode);
    return nullptr;
}

size_t stackSizeFor(SIZE_T requested)
{
    const long page = ::sysconf(_SC_PAGESIZE);
    const long minimum = ::sysconf(_SC_THREAD_STACK_MIN);
    size_t size = requested;
    if (minimum > 0 && size < static_cast<size_t>(minimum))
        size = static_cast<size_t>(minimum);
    if (page > 0)
        size = (size + static_cast<size_t>(page) - 1) / static_cast<size_t>(page) * static_cast<size_t>(page);
    return size;
}

bool isPriority(int priority)
{
    switch (priority)
    {
    case THREAD_PRIORITY_IDLE:
    case THREAD_PRIORITY_LOWEST:
    case THREAD_PRIORITY_BELOW_NORMAL:
    case THREAD_PRIORITY_NORMAL:
    case THREAD_PRIORITY_ABOVE_NORMAL:
    case THREAD_PRIORITY_HIGHEST:
    case THREAD_PRIORITY_TIME_CRITICAL:
        return true;
    default:
        return false;
    }
}
} // namespace

HANDLE createThread(DWORD (*entry)(void*), void* param, SIZE_T stackSize, bool suspended, DWORD* threadId)
{
    auto thread = std::make_shared<Thread>();
    thread->entry = entry;
    thread->param = param;
    thread->suspendCount = suspended ? 1 : 0;

    static const bool bJoinAtExit = std::atexit(joinEndedThreads) == 0;
    (void)bJoinAtExit;
    joinEndedThreads();

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    if (stackSize > 0)
        pthread_attr_setstacksize(&attributes, stackSizeFor(stackSize));
    auto* carrier = new std::shared_ptr<Thread>(thread);
    pthread_t id;
    const int rc = pthread_create(&id, &attributes, threadMain, carrier);
    pthread_attr_destroy(&attributes);
    if (rc != 0)
    {
        delete carrier;
        SetLastError(rc == EAGAIN ? ERROR_NOT_ENOUGH_MEMORY : AfxErrnoToWin32(rc));
        return nullptr;
    }
    HANDLE handle = newHandle(thread);
    {
        std::unique_lock<std::mutex> lock(kernelLock());
        thread->stateChanged.wait(lock, [&] { return thread->tid != 0; });
    }
    if (threadId)
        *threadId = thread->tid;
    return handle;
}
} // namespace tarvik::kernel

using namespace tarvik::kernel;

namespace
{
DWORD plainThreadEntry(void* carrier)
{
    auto* call = static_cast<std::pair<LPTHREAD_START_ROUTINE, LPVOID>*>(carrier);
    const auto [routine, parameter] = *call;
    delete call;
    return routine(parameter);
}
} // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T dwStackSize, LPTHREAD_START_ROUTINE lpStartAddress,
                    LPVOID lpParameter, DWORD dwCreationFlags, LPDWORD lpThreadId)
{
    if (!lpStartAddress)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* call = new std::pair<LPTHREAD_START_ROUTINE, LPVOID>(lpStartAddress, lpParameter);
    HANDLE handle = createThread(plainThreadEntry, call, dwStackSize,
                                 (dwCreationFlags & CREATE_SUSPENDED) != 0, lpThreadId);
    if (!handle)
        delete call;
    return handle;
}

DWORD ResumeThread(HANDLE hThread)
{
    std::shared_ptr<Thread> thread = lookupAs<Thread>(hThread, Kind::Thread);
    if (!thread)
        return static_cast<DWORD>(-1);
    std::lock_guard<std::mutex> guard(kernelLock());
    const DWORD previous = thread->suspendCount;
    if (previous > 0 && --thread->suspendCount == 0)
        thread->stateChanged.notify_all();
    return previous;
}

DWORD SuspendThread(HANDLE hThread)
{
    std::shared_ptr<Thread> thread = lookupAs<Thread>(hThread, Kind::Thread);
    if (!thread)
        return static_cast<DWORD>(-1);
    std::lock_guard<std::mutex> guard(kernelLock());
    if (thread->started || thread->ended)
    {
        SetLastError(ERROR_NOT_SUPPORTED);
        return static_cast<DWORD>(-1);
    }
    return thread->suspendCount++;
}

BOOL SetThreadPriority(HANDLE hThread, int nPriority)
{
    if (!isPriority(nPriority))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::shared_ptr<Thread> thread = lookupAs<Thread>(hThread, Kind::Thread);
    if (!thread)
        return FALSE;
    std::lock_guard<std::mutex> guard(kernelLock());
    thread->priority = nPriority;
    return TRUE;
}

int GetThreadPriority(HANDLE hThread)
{
    std::shared_ptr<Thread> thread = lookupAs<Thread>(hThread, Kind::Thread);
    if (!thread)
        return THREAD_PRIORITY_ERROR_RETURN;
    std::lock_guard<std::mutex> guard(kernelLock());
    return thread->priority;
}

BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode)
{
    std::shared_ptr<Thread> thread = lookupAs<Thread>(hThread, Kind::Thread);
    if (!thread)
        return FALSE;
    if (!lpExitCode)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(kernelLock());
    *lpExitCode = thread->ended ? thread->exitCode : STILL_ACTIVE;
    return TRUE;
}

BOOL TerminateThread(HANDLE, DWORD)
{
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
}

void ExitThread(DWORD dwExitCode)
{
    if (t_platformThread)
        throw ThreadExitRequest{dwExitCode, true};
    pthread_exit(nullptr);
}

DWORD GetCurrentThreadId()
{
    // Asked on every window call (is this the user-interface thread?): initial-exec and no
    // initialisation guard, so that the question costs a load, not a call.
    [[gnu::tls_model("initial-exec")]] static thread_local DWORD id = 0;
    if (id == 0)
        id = static_cast<DWORD>(::gettid());
    return id;
}

void GetCurrentThreadStackLimits(ULONG_PTR* LowLimit, ULONG_PTR* HighLimit)
{
    struct Limits
    {
        ULONG_PTR low = 0;
        ULONG_PTR high = 0;
        Limits()
        {
            pthread_attr_t attributes;
            if (pthread_getattr_np(pthread_self(), &attributes) != 0)
                return;
            void* address = nullptr;
            size_t size = 0;
            if (pthread_attr_getstack(&attributes, &address, &size) == 0)
            {
                low = reinterpret_cast<ULONG_PTR>(address);
                high = low + size;
            }
            pthread_attr_destroy(&attributes);
        }
    };
    static thread_local const Limits limits;
    *LowLimit = limits.low;
    *HighLimit = limits.high;
}

HANDLE GetCurrentThread()
{
    return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2));
}

DWORD GetThreadId(HANDLE hThread)
{
    std::shared_ptr<Thread> thread = lookupAs<Thread>(hThread, Kind::Thread);
    if (!thread)
        return 0;
    std::lock_guard<std::mutex> guard(kernelLock());
    return thread->tid;
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(::getpid());
}
