// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the handle table, the per-thread state, events, mutexes, semaphores, named
// objects and critical sections (see KernelObjects.h). Waits are in KernelWaits.cpp.
#include "core/KernelObjects_p.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <unordered_map>

namespace tarvik::kernel
{
namespace
{
// Pseudo-handles: fixed values that never enter the handle table. kCurrentThread means whichever
// thread passes it in, so lookupHandle resolves it anew on each call, and CloseHandle accepts both
// values without doing anything.
const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));
const HANDLE kCurrentThread = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2));

struct Globals
{
    std::mutex lock;
    // Each entry holds a share of its object. Several handles may refer to one object, which lives
    // on after CloseHandle while another handle or a running call still has a share.
    std::unordered_map<uintptr_t, std::shared_ptr<Object>> handles;
    uintptr_t nextHandle = 0x1000; // step 4, never reused
    std::mutex namesLock;          // taken before lock, never while holding it
    // Weak, so that a name alone keeps no object alive: when the last share goes, the name is free
    // again. The dead entry stays until findName meets it or a new object takes its place.
    std::unordered_map<std::string, std::weak_ptr<Object>> names;
};

// Never destroyed: threads may still wait while the process runs its exit handlers.
Globals& globals()
{
    static Globals* g = new Globals;
    return *g;
}

// The calling thread's state lives as long as the thread; its end gives up what the thread held.
struct StateHolder
{
    std::shared_ptr<ThreadState> state;
    ~StateHolder();
};
thread_local StateHolder t_holder;
// A plain bool has no destructor, so it can still be read after t_holder is destroyed, when other
// thread-local destructors may still call in here.
thread_local bool t_holderGone = false;

StateHolder::~StateHolder()
{
    if (state)
        threadEnded(*state, false, 0);
    // Set last, so that calls made while threadEnded runs still find the thread's real state and
    // not a temporary one.
    t_holderGone = true;
}

// The live object of that name, or nullptr (names lock held).
std::shared_ptr<Object> findName(Globals& g, LPCTSTR lpName)
{
    auto it = g.names.find(lpName);
    if (it == g.names.end())
        return nullptr;
    // lock() either yields a share that keeps the object alive for the caller or yields nullptr
    // because its last owner has gone; testing and taking are one step, so the object cannot die
    // in between.
    std::shared_ptr<Object> object = it->second.lock();
    if (!object)
        g.names.erase(it);
    return object;
}

// Finds a live named object, or makes one with make() and enters it. Sets the last error to
// ERROR_ALREADY_EXISTS or ERROR_SUCCESS as CreateXxx does; NULL when make() failed or the name
// belongs to another kind of object.
template <typename Make> HANDLE createNamed(LPCTSTR lpName, Kind kind, Make make)
{
    // Without a name there is nothing to share: a new object is made each time and the names table
    // is not touched.
    if (!lpName || !*lpName)
    {
        std::shared_ptr<Object> object = make();
        if (!object)
            return nullptr;
        SetLastError(ERROR_SUCCESS);
        return newHandle(std::move(object));
    }
    Globals& g = globals();
    // Held from the look-up until the new object is entered, so two threads creating the same name
    // cannot both make one. newHandle takes the other lock inside it, which is the permitted
    // order.
    std::lock_guard<std::mutex> names(g.namesLock);
    if (std::shared_ptr<Object> existing = findName(g, lpName))
    {
        // All kinds share one table of names, so an event called "x" blocks a mutex called "x"
        // while the event lives.
        if (existing->kind != kind)
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        HANDLE handle = newHandle(std::move(existing));
        // The caller learns only from this code that it got the existing object and that its own
        // initial values were not used, since make() never ran.
        SetLastError(ERROR_ALREADY_EXISTS);
        return handle;
    }
    std::shared_ptr<Object> object = make();
    if (!object)
        return nullptr;
    g.names[lpName] = object;
    HANDLE handle = newHandle(std::move(object));
    if (GetLastError() != ERROR_ALREADY_EXISTS) // a named mutex another process has open says so
        SetLastError(ERROR_SUCCESS);
    return handle;
}

HANDLE openNamed(LPCTSTR lpName, Kind kind)
{
    if (!lpName || !*lpName)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Globals& g = globals();
    std::lock_guard<std::mutex> names(g.namesLock);
    std::shared_ptr<Object> existing = findName(g, lpName);
    if (!existing)
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    if (existing->kind != kind)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return newHandle(std::move(existing));
}

// Makes the calling thread the owner of a new, free mutex.
void takeNewMutex(const std::shared_ptr<Mutex>& mutex)
{
    // Fetched before the lock is taken; the steps under the lock then change the mutex and the
    // thread's list together, as ReleaseMutex and threadEnded expect to find them.
    std::shared_ptr<ThreadState> state = currentThreadState();
    std::lock_guard<std::mutex> guard(kernelLock());
    if (mutex->files)
    {
        // A named mutex also has a lock outside this object. If that cannot be had at once, the
        // function leaves the mutex unowned and does not wait.
        if (!tryLockNamedMutex(*mutex->files))
            return;
        claimNamedMutex(*mutex->files);
    }
    mutex->owner = state->tid;
    mutex->recursion = 1;
    state->ownedMutexes.push_back(mutex);
}

std::shared_ptr<Mutex> makeNamedMutex(LPCTSTR lpName, bool create)
{
    auto mutex = std::make_shared<Mutex>();
    mutex->files = std::make_unique<NamedMutexFiles>();
    bool existed = false;
    const DWORD error = openNamedMutexFiles(lpName, create, *mutex->files, existed);
    if (error != ERROR_SUCCESS)
    {
        SetLastError(error);
        return nullptr;
    }
    // The last error carries the result out: CreateMutex reads it to decide whether the mutex is
    // new and may be given to its creator.
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return mutex;
}
} // namespace

// This one lock guards both the handle table and the state of the objects. It is not recursive, so
// newHandle and lookupHandle, which take it themselves, must not be called while it is held.
std::mutex& kernelLock()
{
    return globals().lock;
}

ThreadState::~ThreadState()
{
    if (wakeFd >= 0)
        ::close(wakeFd);
}

std::shared_ptr<ThreadState> currentThreadState()
{
    if (t_holderGone)
    {
        // Called from another thread-local destructor after ours ran: a state that lives only
        // for this call, so the thread's last waits still work.
        auto state = std::make_shared<ThreadState>();
        state->tid = static_cast<DWORD>(::gettid());
        return state;
    }
    // The state is made on the thread's first call and then reused. Its tid is what a mutex stores
    // as owner, so it has to stay the same for the thread's whole life.
    if (!t_holder.state)
    {
        t_holder.state = std::make_shared<ThreadState>();
        t_holder.state->tid = static_cast<DWORD>(::gettid());
    }
    return t_holder.state;
}

HANDLE newHandle(std::shared_ptr<Object> object)
{
    Globals& g = globals();
    std::lock_guard<std::mutex> guard(g.lock);
    // Values run 0x1000, 0x1004, 0x1008 and so on. As a closed value is not handed out again, a
    // stale handle fails the look-up and cannot reach a newer object.
    const uintptr_t value = g.nextHandle;
    g.nextHandle += 4;
    g.handles.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<Object> lookupHandle(HANDLE handle)
{
    if (handle == kCurrentThread)
    {
        std::shared_ptr<ThreadState> state = currentThreadState();
        std::lock_guard<std::mutex> guard(kernelLock());
        // Tested and filled under the lock because threadEnded reads the same field under it.
        if (!state->thread)
        {
            // A thread the platform did not start (the main thread, a std::thread): its object
            // is made now and ends with the thread.
            state->thread = std::make_shared<Thread>();
            state->thread->tid = state->tid;
            state->thread->started = true;
        }
        return state->thread;
    }
    Globals& g = globals();
    std::lock_guard<std::mutex> guard(g.lock);
    auto it = g.handles.find(reinterpret_cast<uintptr_t>(handle));
    if (it == g.handles.end())
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return it->second;
}

// Call with the kernel lock held, after changing the object's state. It only wakes the threads; it
// neither picks a winner nor takes the signal away.
void notifyWaiters(Object& object)
{
    for (WaitBlock* block : object.waiters)
        block->thread->wake.notify_one();
}

// Gives up everything the thread holds: its mutexes become free but abandoned, its thread object
// becomes ended, and the waiters of both are woken. It may run twice for one thread, first with an
// exit code and then from StateHolder's destructor.
void threadEnded(ThreadState& state, bool setExitCode, DWORD exitCode)
{
    std::vector<std::shared_ptr<Mutex>> owned; // released after the lock is given back
    std::shared_ptr<Thread> thread;
    {
        std::lock_guard<std::mutex> guard(kernelLock());
        owned.swap(state.ownedMutexes);
        for (const std::shared_ptr<Mutex>& mutex : owned)
        {
            // Only mutexes still owned by this thread are marked abandoned; one with another owner
            // must keep its state.
            if (mutex->owner != state.tid)
                continue;
            mutex->owner = 0;
            mutex->recursion = 0;
            mutex->abandoned = true;
            if (mutex->files && mutex->files->locked)
                unlockNamedMutex(*mutex->files, false);
            notifyWaiters(*mutex);
        }
        thread = state.thread;
        // The first call decides the exit code: after a call with code 7, the later one with
        // setExitCode false finds ended set and leaves the 7 alone.
        if (thread && !thread->ended)
        {
            thread->ended = true;
            thread->exitCode = setExitCode ? exitCode : 0;
            notifyWaiters(*thread);
        }
    }
    if (!setExitCode) // the thread is really gone: its service routine goes with it
    {
        std::lock_guard<std::mutex> guard(kernelLock());
        state.serve = nullptr;
        state.servicePending = false;
    }
}
} // namespace tarvik::kernel

using namespace tarvik::kernel;

// ---- Handles ----------------------------------------------------------------------------------------

BOOL CloseHandle(HANDLE hObject)
{
    if (hObject == kCurrentProcess || hObject == kCurrentThread)
        return TRUE;
    std::shared_ptr<Object> object; // dropped after the lock: its destructor may close files
    {
        Globals& g = globals();
        std::lock_guard<std::mutex> guard(g.lock);
        auto it = g.handles.find(reinterpret_cast<uintptr_t>(hObject));
        if (it == g.handles.end())
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        object = std::move(it->second);
        g.handles.erase(it);
    }
    return TRUE;
}

HANDLE GetCurrentProcess()
{
    return kCurrentProcess;
}

BOOL DuplicateHandle(HANDLE hSourceProcessHandle, HANDLE hSourceHandle, HANDLE hTargetProcessHandle,
                     LPHANDLE lpTargetHandle, DWORD, BOOL, DWORD dwOptions)
{
    // Handles exist within this process only, so both process arguments must be the pseudo-handle
    // from GetCurrentProcess.
    if (hSourceProcessHandle != kCurrentProcess || hTargetProcessHandle != kCurrentProcess)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!lpTargetHandle)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // For the current-thread pseudo-handle this finds the calling thread's object, so the
    // duplicate is a real handle that means the same thread wherever it is used.
    std::shared_ptr<Object> object = lookupHandle(hSourceHandle);
    if (!object)
        return FALSE;
    *lpTargetHandle = newHandle(std::move(object));
    // Closed only after the new handle holds its share, so the object survives the change.
    if (dwOptions & DUPLICATE_CLOSE_SOURCE)
        CloseHandle(hSourceHandle);
    return TRUE;
}

HANDLE AfxNewForeignHandle(void* pObject, AFX_HANDLE_CLOSE_PROC pfnClose)
{
    return newHandle(std::make_shared<Foreign>(pObject, pfnClose));
}

void* AfxGetForeignHandleObject(HANDLE hObject, AFX_HANDLE_CLOSE_PROC pfnClose)
{
    std::shared_ptr<Foreign> foreign = lookupAs<Foreign>(hObject, Kind::Foreign);
    // The close procedure doubles as a type tag: the object is handed out only to a caller that
    // names the procedure it was registered with. The pointer carries no share, so the caller must
    // keep the handle open while using it.
    if (!foreign || foreign->closeProc != pfnClose)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return foreign->object;
}

// ---- Events -------------------------------------------------------------------------------------------

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCTSTR lpName)
{
    // The two flags apply only to a new event; if the name already exists, the caller gets that
    // event with its state unchanged.
    return createNamed(lpName, Kind::Event,
                       [&]() -> std::shared_ptr<Object>
                       {
                           auto event = std::make_shared<Event>();
                           event->manualReset = bManualReset != FALSE;
                           event->signalled = bInitialState != FALSE;
                           return event;
                       });
}

HANDLE OpenEvent(DWORD, BOOL, LPCTSTR lpName)
{
    return openNamed(lpName, Kind::Event);
}

BOOL SetEvent(HANDLE hEvent)
{
    std::shared_ptr<Event> event = lookupAs<Event>(hEvent, Kind::Event);
    if (!event)
        return FALSE;
    std::lock_guard<std::mutex> guard(kernelLock());
    event->signalled = true;
    // Every waiter is woken, for an auto-reset event too; the signal stays set here and is not
    // assigned to a particular thread.
    notifyWaiters(*event);
    return TRUE;
}

BOOL ResetEvent(HANDLE hEvent)
{
    std::shared_ptr<Event> event = lookupAs<Event>(hEvent, Kind::Event);
    if (!event)
        return FALSE;
    std::lock_guard<std::mutex> guard(kernelLock());
    event->signalled = false;
    return TRUE;
}

// Releases only threads that are waiting at this moment. The signal is never left set; instead
// each released wait is marked with the index of the event, so it can be satisfied although the
// event is already reset.
BOOL PulseEvent(HANDLE hEvent)
{
    std::shared_ptr<Event> event = lookupAs<Event>(hEvent, Kind::Event);
    if (!event)
        return FALSE;
    std::lock_guard<std::mutex> guard(kernelLock());
    for (WaitBlock* block : event->waiters)
    {
        // A wait for all objects is not satisfied by a pulse, and a wait already pulsed is passed
        // over so that a second pulse reaches another thread.
        if (block->waitAll || block->pulsedIndex >= 0)
            continue;
        const auto& objects = *block->objects;
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i].get() == event.get())
            {
                // Waiting on A, B and this event gives index 2. If the event is listed twice, the
                // first position counts.
                block->pulsedIndex = static_cast<int>(i);
                break;
            }
        block->thread->wake.notify_one();
        if (!event->manualReset)
            break;
    }
    event->signalled = false;
    return TRUE;
}

// ---- Mutexes ------------------------------------------------------------------------------------------

HANDLE CreateMutex(LPSECURITY_ATTRIBUTES, BOOL bInitialOwner, LPCTSTR lpName)
{
    bool created = false;
    std::shared_ptr<Mutex> made;
    HANDLE handle =
        createNamed(lpName, Kind::Mutex,
                    [&]() -> std::shared_ptr<Object>
                    {
                        made = (lpName && *lpName) ? makeNamedMutex(lpName, true) : std::make_shared<Mutex>();
                        // If the name was already live in this process, the lambda never runs and
                        // created stays false. It is also false when another process has the
                        // mutex, so an existing mutex is never claimed through bInitialOwner.
                        created = made && !(lpName && *lpName && GetLastError() == ERROR_ALREADY_EXISTS);
                        return made;
                    });
    if (handle && bInitialOwner && created)
    {
        // Taking the mutex may change the last error, which the caller reads to tell a new mutex
        // from an existing one.
        const DWORD error = GetLastError();
        takeNewMutex(made);
        SetLastError(error);
    }
    return handle;
}

HANDLE OpenMutex(DWORD, BOOL, LPCTSTR lpName)
{
    if (!lpName || !*lpName)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    {
        Globals& g = globals();
        std::lock_guard<std::mutex> names(g.namesLock);
        std::shared_ptr<Object> existing = findName(g, lpName);
        if (existing && existing->kind != Kind::Mutex)
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        if (existing)
            return newHandle(std::move(existing));
        // Unlike in openNamed, a name unknown here may still exist in another process, so its
        // files are tried without creating them. The names lock is still held, which keeps this
        // process to one object per name.
        std::shared_ptr<Mutex> mutex = makeNamedMutex(lpName, false);
        if (!mutex)
            return nullptr;
        g.names[lpName] = mutex;
        return newHandle(std::move(mutex));
    }
}

BOOL ReleaseMutex(HANDLE hMutex)
{
    std::shared_ptr<Mutex> mutex = lookupAs<Mutex>(hMutex, Kind::Mutex);
    if (!mutex)
        return FALSE;
    std::shared_ptr<ThreadState> state = currentThreadState();
    std::shared_ptr<Mutex> released; // dropped after the lock
    std::lock_guard<std::mutex> guard(kernelLock());
    if (mutex->owner != state->tid)
    {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    // Ownership nests: a thread that took the mutex three times must release it three times, and
    // only the last release frees it and wakes the waiters.
    if (--mutex->recursion > 0)
        return TRUE;
    mutex->owner = 0;
    if (mutex->files && mutex->files->locked)
        unlockNamedMutex(*mutex->files, true);
    auto& owned = state->ownedMutexes;
    // The thread's list must lose its share too, or the mutex would stay alive until the thread
    // ends, even with all its handles closed.
    auto it = std::find(owned.begin(), owned.end(), mutex);
    if (it != owned.end())
    {
        released = std::move(*it);
        owned.erase(it);
    }
    notifyWaiters(*mutex);
    return TRUE;
}

// ---- Semaphores ---------------------------------------------------------------------------------------

HANDLE CreateSemaphore(LPSECURITY_ATTRIBUTES, LONG lInitialCount, LONG lMaximumCount, LPCTSTR lpName)
{
    // Checked before the name is looked up, so bad counts fail even when the semaphore already
    // exists.
    if (lMaximumCount <= 0 || lInitialCount < 0 || lInitialCount > lMaximumCount)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return createNamed(lpName, Kind::Semaphore,
                       [&]() -> std::shared_ptr<Object>
                       {
                           auto semaphore = std::make_shared<Semaphore>();
                           semaphore->count = lInitialCount;
                           semaphore->maximum = lMaximumCount;
                           return semaphore;
                       });
}

HANDLE OpenSemaphore(DWORD, BOOL, LPCTSTR lpName)
{
    return openNamed(lpName, Kind::Semaphore);
}

BOOL ReleaseSemaphore(HANDLE hSemaphore, LONG lReleaseCount, LPLONG lpPreviousCount)
{
    std::shared_ptr<Semaphore> semaphore = lookupAs<Semaphore>(hSemaphore, Kind::Semaphore);
    if (!semaphore)
        return FALSE;
    if (lReleaseCount <= 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(kernelLock());
    // Comparing with the room left avoids overflow in an addition. With maximum 10 and count 8,
    // releasing 3 exceeds the room of 2 and fails as a whole, leaving the count at 8.
    if (lReleaseCount > semaphore->maximum - semaphore->count)
    {
        SetLastError(ERROR_TOO_MANY_POSTS);
        return FALSE;
    }
    if (lpPreviousCount)
        *lpPreviousCount = semaphore->count;
    semaphore->count += lReleaseCount;
    notifyWaiters(*semaphore);
    return TRUE;
}

// ---- Critical sections --------------------------------------------------------------------------------

void InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection)
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    // Recursive, because a Win32 critical section lets its owner enter again; each entry then
    // needs its own LeaveCriticalSection.
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&lpCriticalSection->mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION lpCriticalSection, DWORD)
{
    // The spin count is ignored.
    InitializeCriticalSection(lpCriticalSection);
    return TRUE;
}

void DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection)
{
    // The section must be free at this point; destroying a locked pthread mutex is undefined.
    pthread_mutex_destroy(&lpCriticalSection->mutex);
}

void EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection)
{
    pthread_mutex_lock(&lpCriticalSection->mutex);
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection)
{
    // Never blocks. The owning thread also gets TRUE, and that entry has to be left like any
    // other.
    return pthread_mutex_trylock(&lpCriticalSection->mutex) == 0;
}

void LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection)
{
    pthread_mutex_unlock(&lpCriticalSection->mutex);
}
