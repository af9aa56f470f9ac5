// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core, private: the objects behind kernel HANDLEs, the per-thread state that waits and
// the wait-service hook use, and the pieces KernelObjects.cpp, KernelWaits.cpp, NamedMutex.cpp,
// Threads.cpp, CWinThread.cpp and Sockets.cpp share. Not part of the platform's interface.
#pragma once

#include "core/KernelObjects.h"
#include "core/WinError.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tarvik::kernel
{
struct WaitBlock;

// Every object state and every handle-table change is guarded by this one lock; waits sleep on
// their thread's condition variable with it.
std::mutex& kernelLock();

enum class Kind
{
    Event,
    Mutex,
    Semaphore,
    Thread,
    Process,
    Foreign
};

struct Object
{
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    const Kind kind;
    std::vector<WaitBlock*> waiters; // waits under way on this object
};

struct Event : Object
{
    Event() : Object(Kind::Event) {}
    bool manualReset = false;
    bool signalled = false;
};

struct Semaphore : Object
{
    Semaphore() : Object(Kind::Semaphore) {}
    LONG count = 0;
    LONG maximum = 1;
};

// The files that make a named mutex visible to other processes (see KernelObjects.h).
struct NamedMutexFiles
{
    ~NamedMutexFiles();
    int openFd = -1;  // shared flock: "this process has the name open"
    int mutexFd = -1; // exclusive flock while a thread of this process owns the mutex
    bool locked = false;
};

struct Mutex : Object
{
    Mutex() : Object(Kind::Mutex) {}
    DWORD owner = 0;                        // owning thread id, 0 when free
    DWORD recursion = 0;                    // how often the owner took it
    bool abandoned = false;                 // the last owner thread ended without releasing it
    std::unique_ptr<NamedMutexFiles> files; // named mutexes only
};

struct Thread : Object
{
    Thread() : Object(Kind::Thread) {}
    DWORD tid = 0; // 0 until the thread runs
    bool ended = false;
    DWORD exitCode = 259;   // STILL_ACTIVE
    int priority = 0;       // stored only; the scheduler is not told
    DWORD suspendCount = 0; // > 0: created suspended and not yet resumed
    bool started = false;   // left the start gate
    DWORD (*entry)(void*) = nullptr;
    void* param = nullptr;
    std::condition_variable stateChanged; // tid published, start gate opened
};

// A child process started by AfxStartProcess; a watcher thread reaps it and signals the object.
struct Process : Object
{
    Process() : Object(Kind::Process) {}
    int pid = 0;
    bool ended = false;
    DWORD exitCode = 259; // STILL_ACTIVE
};

struct Foreign : Object
{
    Foreign(void* p, AFX_HANDLE_CLOSE_PROC close) : Object(Kind::Foreign), object(p), closeProc(close) {}
    ~Foreign() override
    {
        if (closeProc)
            closeProc(object);
    }
    void* object;
    AFX_HANDLE_CLOSE_PROC closeProc;
};

// What the platform keeps per thread. Shared, so a waker can reach the condition variable of a
// thread that is ending.
struct ThreadState
{
    ~ThreadState();
    DWORD tid = 0;
    std::condition_variable wake;          // the thread's waits sleep on it
    AFX_WAIT_SERVICE_PROC serve = nullptr; // the wait-service routine, if registered
    bool servicePending = false;           // a wake arrived that serve has not handled yet
    int wakeFd = -1;                       // eventfd readable while servicePending, for socket waits
    std::vector<std::shared_ptr<Mutex>> ownedMutexes;
    std::shared_ptr<Thread> thread; // this thread's kernel object (made when first asked)
};

// A wait under way, entered in the waiter list of each of its objects.
struct WaitBlock
{
    ThreadState* thread = nullptr;
    const std::vector<std::shared_ptr<Object>>* objects = nullptr;
    bool waitAll = false;
    int pulsedIndex = -1; // set by PulseEvent: the wait is satisfied by that object
};

// The calling thread's state, made on first use.
std::shared_ptr<ThreadState> currentThreadState();

// Handle table (call without the kernel lock).
HANDLE newHandle(std::shared_ptr<Object> object);
// The object behind a handle, or nullptr with ERROR_INVALID_HANDLE. Resolves GetCurrentThread().
std::shared_ptr<Object> lookupHandle(HANDLE handle);
template <typename T> std::shared_ptr<T> lookupAs(HANDLE handle, Kind kind);

// Wakes every wait on the object (kernel lock held).
void notifyWaiters(Object& object);

// Waits on objects already looked up (see WaitForMultipleObjects).
DWORD waitForObjects(const std::vector<std::shared_ptr<Object>>& objects, bool waitAll, DWORD milliseconds);

// Runs the calling thread's service routine if a wake is pending. Returns true when it ran.
// Call without the kernel lock.
bool serveIfPending();
// The eventfd that becomes readable when the calling thread is woken for service; -1 when the
// thread has no service routine. Socket waits poll it next to their socket.
int serviceWakeFd();

// Gives up the mutexes the thread still owns (they become abandoned) and, when finishing one of
// our own threads, marks its kernel object ended with exitCode. Kernel lock not held.
void threadEnded(ThreadState& state, bool setExitCode, DWORD exitCode);

// Named mutex files (NamedMutex.cpp). openNamedMutexFiles returns ERROR_SUCCESS and fills files;
// existed tells whether another process had the name open. With create FALSE, a name nobody has
// open gives ERROR_FILE_NOT_FOUND.
DWORD openNamedMutexFiles(const std::string& name, bool create, NamedMutexFiles& files, bool& existed);
// Takes the exclusive lock without waiting; false when another process holds it.
bool tryLockNamedMutex(NamedMutexFiles& files);
// After tryLockNamedMutex: records this process as owner; true when the last owner died owning it.
bool claimNamedMutex(NamedMutexFiles& files);
// Gives the lock back. released: the owner let it go properly (the owner mark is cleared);
// false: the owner thread ended while owning it, so the mark stays and the next owner is told.
void unlockNamedMutex(NamedMutexFiles& files, bool released);

// Thrown by ExitThread/AfxEndThread and caught where the thread was started, so the thread's
// stack unwinds cleanly. Deliberately no CException: a catch (CException*) must not stop it.
struct ThreadExitRequest
{
    DWORD exitCode;
    bool deleteThreadObject; // AfxEndThread's bDelete
};

// Starts a thread running entry(param) (Threads.cpp). suspended: it waits at the start gate
// until ResumeThread. Fills *threadId; returns the thread's handle, or NULL with the last error.
HANDLE createThread(DWORD (*entry)(void*), void* param, SIZE_T stackSize, bool suspended, DWORD* threadId);

template <typename T> std::shared_ptr<T> lookupAs(HANDLE handle, Kind kind)
{
    std::shared_ptr<Object> object = lookupHandle(handle);
    if (!object)
        return nullptr;
    if (object->kind != kind)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return std::static_pointer_cast<T>(object);
}
} // namespace tarvik::kernel
