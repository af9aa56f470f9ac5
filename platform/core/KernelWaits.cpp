// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: waits on kernel objects, Sleep and the wait-service hook (see KernelObjects.h).
// A wait enters a WaitBlock in each of its objects; whoever changes an object wakes the threads
// whose blocks it holds, and each woken wait checks its objects again under the kernel lock.
#include "core/KernelObjects_p.h"
#include "core/TimeSupport_p.h"

#include <chrono>
#include <sched.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <unordered_map>

namespace tarvik::kernel
{
namespace
{
using Clock = std::chrono::steady_clock;

// How often a wait looks again at a named mutex that another process holds: the other process
// cannot wake us, so we poll its lock.
constexpr std::chrono::milliseconds kNamedMutexPoll(10);

// Threads that registered a service routine, by thread id (kernel lock held).
std::unordered_map<DWORD, std::weak_ptr<ThreadState>>& serviceThreads()
{
    static auto* threads = new std::unordered_map<DWORD, std::weak_ptr<ThreadState>>;
    return *threads;
}

// True when the object could be taken by this thread now, as far as this process can tell.
bool isSignalled(const Object& object, DWORD tid)
{
    switch (object.kind)
    {
    case Kind::Event:
        return static_cast<const Event&>(object).signalled;
    case Kind::Semaphore:
        return static_cast<const Semaphore&>(object).count > 0;
    case Kind::Mutex:
    {
        const DWORD owner = static_cast<const Mutex&>(object).owner;
        return owner == 0 || owner == tid;
    }
    case Kind::Thread:
        return static_cast<const Thread&>(object).ended;
    case Kind::Process:
        return static_cast<const Process&>(object).ended;
    case Kind::Foreign:
        return false;
    }
    return false;
}

// A free named mutex still needs the lock that other processes see.
NamedMutexFiles* filesToLock(const Object& object)
{
    if (object.kind != Kind::Mutex)
        return nullptr;
    const Mutex& mutex = static_cast<const Mutex&>(object);
    return mutex.owner == 0 && mutex.files ? mutex.files.get() : nullptr;
}

// Takes a signalled object for the waiting thread (its cross-process lock, if any, is already
// held). Returns true when it was a mutex abandoned by its last owner.
bool take(const std::shared_ptr<Object>& object, ThreadState& state)
{
    switch (object->kind)
    {
    case Kind::Event:
    {
        Event& event = static_cast<Event&>(*object);
        if (!event.manualReset)
            event.signalled = false;
        return false;
    }
    case Kind::Semaphore:
        --static_cast<Semaphore&>(*object).count;
        return false;
    case Kind::Mutex:
    {
        auto mutex = std::static_pointer_cast<Mutex>(object);
        if (mutex->owner == state.tid)
        {
            ++mutex->recursion;
            return false;
        }
        mutex->owner = state.tid;
        mutex->recursion = 1;
        state.ownedMutexes.push_back(mutex);
        bool abandoned = mutex->abandoned;
        mutex->abandoned = false;
        if (mutex->files && claimNamedMutex(*mutex->files))
            abandoned = true;
        return abandoned;
    }
    case Kind::Thread:
    case Kind::Process:
    case Kind::Foreign:
        return false;
    }
    return false;
}

DWORD tryTakeAny(const std::vector<std::shared_ptr<Object>>& objects, ThreadState& state,
                 const WaitBlock& block)
{
    if (block.pulsedIndex >= 0)
        return WAIT_OBJECT_0 + static_cast<DWORD>(block.pulsedIndex);
    for (size_t i = 0; i < objects.size(); ++i)
    {
        if (!isSignalled(*objects[i], state.tid))
            continue;
        if (NamedMutexFiles* files = filesToLock(*objects[i]); files && !tryLockNamedMutex(*files))
            continue;
        const bool abandoned = take(objects[i], state);
        return (abandoned ? WAIT_ABANDONED_0 : WAIT_OBJECT_0) + static_cast<DWORD>(i);
    }
    return WAIT_TIMEOUT;
}

DWORD tryTakeAll(const std::vector<std::shared_ptr<Object>>& objects, ThreadState& state)
{
    for (const auto& object : objects)
        if (!isSignalled(*object, state.tid))
            return WAIT_TIMEOUT;
    std::vector<NamedMutexFiles*> locked;
    for (const auto& object : objects)
    {
        NamedMutexFiles* files = filesToLock(*object);
        if (!files)
            continue;
        if (!tryLockNamedMutex(*files))
        {
            for (NamedMutexFiles* undo : locked)
                unlockNamedMutex(*undo, false); // leaves the owner mark as it was
            return WAIT_TIMEOUT;
        }
        locked.push_back(files);
    }
    int firstAbandoned = -1;
    for (size_t i = 0; i < objects.size(); ++i)
        if (take(objects[i], state) && firstAbandoned < 0)
            firstAbandoned = static_cast<int>(i);
    return firstAbandoned >= 0 ? WAIT_ABANDONED_0 + static_cast<DWORD>(firstAbandoned) : WAIT_OBJECT_0;
}

void drainWakeFd(ThreadState& state)
{
    if (state.wakeFd < 0)
        return;
    uint64_t count;
    while (::read(state.wakeFd, &count, sizeof count) > 0)
    {
    }
}

// Sleeps on the thread's condition variable until woken, the deadline passes, or (when a named
// mutex is involved) the next poll.
void sleepUntilWoken(std::unique_lock<std::mutex>& lock, ThreadState& state, bool infinite,
                     Clock::time_point deadline, bool poll)
{
    if (poll)
    {
        const Clock::time_point next = Clock::now() + kNamedMutexPoll;
        state.wake.wait_until(lock, infinite || next < deadline ? next : deadline);
    }
    else if (infinite)
        state.wake.wait(lock);
    else
        state.wake.wait_until(lock, deadline);
}
} // namespace

DWORD waitForObjects(const std::vector<std::shared_ptr<Object>>& objects, bool waitAll, DWORD milliseconds)
{
    std::shared_ptr<ThreadState> state = currentThreadState();
    const bool infinite = milliseconds == INFINITE;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(infinite ? 0 : milliseconds);
    bool poll = false;
    for (const auto& object : objects)
        if (object->kind == Kind::Mutex && static_cast<const Mutex&>(*object).files)
            poll = true;

    std::unique_lock<std::mutex> lock(kernelLock());
    WaitBlock block;
    block.thread = state.get();
    block.objects = &objects;
    block.waitAll = waitAll;
    for (const auto& object : objects)
        object->waiters.push_back(&block);

    DWORD result = WAIT_TIMEOUT;
    for (;;)
    {
        result = waitAll ? tryTakeAll(objects, *state) : tryTakeAny(objects, *state, block);
        if (result != WAIT_TIMEOUT)
            break;
        if (state->servicePending)
        {
            lock.unlock();
            serveIfPending();
            lock.lock();
            continue;
        }
        if (milliseconds == 0 || (!infinite && Clock::now() >= deadline))
            break;
        sleepUntilWoken(lock, *state, infinite, deadline, poll);
    }

    for (const auto& object : objects)
        std::erase(object->waiters, &block);
    return result;
}

bool serveIfPending()
{
    std::shared_ptr<ThreadState> state = currentThreadState();
    AFX_WAIT_SERVICE_PROC serve = nullptr;
    {
        std::lock_guard<std::mutex> guard(kernelLock());
        drainWakeFd(*state); // readable only while pending; drained either way so a poll never spins
        if (!state->servicePending)
            return false;
        state->servicePending = false;
        serve = state->serve;
    }
    if (!serve)
        return false;
    serve();
    return true;
}

int serviceWakeFd()
{
    std::shared_ptr<ThreadState> state = currentThreadState();
    std::lock_guard<std::mutex> guard(kernelLock());
    return state->serve ? state->wakeFd : -1;
}
} // namespace tarvik::kernel

using namespace tarvik::kernel;

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds)
{
    return WaitForMultipleObjects(1, &hHandle, FALSE, dwMilliseconds);
}

DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds)
{
    if (nCount == 0 || nCount > MAXIMUM_WAIT_OBJECTS || !lpHandles)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::vector<std::shared_ptr<Object>> objects;
    objects.reserve(nCount);
    for (DWORD i = 0; i < nCount; ++i)
    {
        std::shared_ptr<Object> object = lookupHandle(lpHandles[i]);
        if (!object || object->kind == Kind::Foreign)
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        if (bWaitAll)
            for (const auto& earlier : objects)
                if (earlier == object)
                {
                    SetLastError(ERROR_INVALID_PARAMETER);
                    return WAIT_FAILED;
                }
        objects.push_back(std::move(object));
    }
    return waitForObjects(objects, bWaitAll != FALSE, dwMilliseconds);
}

void Sleep(DWORD dwMilliseconds)
{
    if (AfxSleepOnTestClock(dwMilliseconds))
        dwMilliseconds = 0;
    if (dwMilliseconds == 0)
    {
        serveIfPending();
        sched_yield();
        return;
    }
    const std::vector<std::shared_ptr<Object>> none;
    waitForObjects(none, false, dwMilliseconds);
}

AFX_WAIT_SERVICE_PROC AfxSetWaitServiceHook(AFX_WAIT_SERVICE_PROC serve)
{
    std::shared_ptr<ThreadState> state = currentThreadState();
    std::lock_guard<std::mutex> guard(kernelLock());
    AFX_WAIT_SERVICE_PROC previous = state->serve;
    state->serve = serve;
    if (serve)
    {
        if (state->wakeFd < 0)
            state->wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        serviceThreads()[state->tid] = state;
    }
    else
    {
        serviceThreads().erase(state->tid);
        state->servicePending = false;
        drainWakeFd(*state);
    }
    return previous;
}

BOOL AfxWakeThreadForService(DWORD dwThreadId)
{
    std::lock_guard<std::mutex> guard(kernelLock());
    auto& threads = serviceThreads();
    auto it = threads.find(dwThreadId);
    std::shared_ptr<ThreadState> state = it != threads.end() ? it->second.lock() : nullptr;
    if (!state || !state->serve)
    {
        if (it != threads.end() && !state)
            threads.erase(it);
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    state->servicePending = true;
    state->wake.notify_one();
    if (state->wakeFd >= 0)
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(state->wakeFd, &one, sizeof one);
    }
    return TRUE;
}
