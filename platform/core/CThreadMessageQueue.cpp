// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CThreadMessageQueue, the posted-message queue of one thread, and the registry
// of queues by thread id (see CThreadMessageQueue.h).
#include "core/CThreadMessageQueue.h"

#include "core/Threads.h"

#include <chrono>
#include <unordered_map>

namespace
{
std::mutex& registryLock()
{
    static std::mutex lock;
    return lock;
}

std::unordered_map<DWORD, std::shared_ptr<CThreadMessageQueue>>& registry()
{
    // The map is allocated once and never freed, so a thread that ends during static destruction
    // still finds it alive when its QueueOwner calls Remove.
    static auto* map = new std::unordered_map<DWORD, std::shared_ptr<CThreadMessageQueue>>;
    return *map;
}

// Removes the calling thread's queue when the thread ends, so that a later thread that gets the
// same kernel id starts with an empty queue.
struct QueueOwner
{
    DWORD id = 0;
    ~QueueOwner()
    {
        if (id != 0)
            CThreadMessageQueue::Remove(id);
    }
};
thread_local QueueOwner t_owner;

bool inRange(UINT message, UINT nMin, UINT nMax)
{
    // Both bounds at zero mean no range; otherwise both ends are inclusive, so 5 to 5 accepts
    // message 5 alone and 5 to 0 accepts nothing.
    return (nMin == 0 && nMax == 0) || (message >= nMin && message <= nMax);
}
} // namespace

std::shared_ptr<CThreadMessageQueue> CThreadMessageQueue::Find(DWORD dwThreadId)
{
    std::lock_guard<std::mutex> guard(registryLock());
    auto it = registry().find(dwThreadId);
    return it == registry().end() ? nullptr : it->second;
}

std::shared_ptr<CThreadMessageQueue> CThreadMessageQueue::Create(DWORD dwThreadId)
{
    std::lock_guard<std::mutex> guard(registryLock());
    // Indexing inserts an empty pointer for a new id. Lookup and filling share one lock, so
    // concurrent callers with the same id get the same queue.
    std::shared_ptr<CThreadMessageQueue>& slot = registry()[dwThreadId];
    if (!slot)
        slot = std::make_shared<CThreadMessageQueue>(dwThreadId);
    return slot;
}

std::shared_ptr<CThreadMessageQueue> CThreadMessageQueue::ForCurrentThread()
{
    const DWORD id = GetCurrentThreadId();
    // Touching t_owner here also arranges for its destructor to run at the end of this thread; a
    // thread that never comes here keeps id 0 and removes nothing.
    t_owner.id = id;
    return Create(id);
}

void CThreadMessageQueue::Remove(DWORD dwThreadId)
{
    std::shared_ptr<CThreadMessageQueue> gone;
    {
        std::lock_guard<std::mutex> guard(registryLock());
        auto it = registry().find(dwThreadId);
        if (it == registry().end())
            return;
        gone = std::move(it->second);
        registry().erase(it);
    }
    // gone is released here, outside the registry lock: a notifier may hold the last reference.
}

CThreadMessageQueue::CThreadMessageQueue(DWORD dwThreadId) : m_dwThreadId(dwThreadId) {}

CThreadMessageQueue::~CThreadMessageQueue() = default;

void CThreadMessageQueue::Post(const MSG& msg)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_messages.push_back(msg);
        // Wait and TakeNewPost detect news by this counter, not by the queue's size, so it must
        // change under the same lock as the queue.
        ++m_nPostCount;
    }
    m_posted.notify_all();
    notify();
}

void CThreadMessageQueue::PostNext(const MSG* pMsgs, int nCount)
{
    if (nCount <= 0)
        return;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // The block goes in front with its own order kept: A, B put before a waiting C are read as
        // A, B, C.
        m_messages.insert(m_messages.begin(), pMsgs, pMsgs + nCount);
        ++m_nPostCount;
    }
    m_posted.notify_all();
    notify();
}

void CThreadMessageQueue::PostQuit(int nExitCode)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Quit is a flag rather than a queued message, so a second call before retrieval just
        // replaces the exit code.
        m_bQuit = true;
        m_nQuitCode = nExitCode;
        ++m_nPostCount;
    }
    m_posted.notify_all();
    notify();
}

BOOL CThreadMessageQueue::IsQuitPending() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bQuit;
}

BOOL CThreadMessageQueue::Peek(MSG* pMsg, UINT nMin, UINT nMax, const Filter& filter, BOOL bRemove)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Every post so far counts as seen, even if the filter rejects it. With 3 posts seen, Wait
    // sleeps until the fourth instead of returning at once for a message the caller does not want.
    m_nSeenCount = m_nPostCount;
    for (auto it = m_messages.begin(); it != m_messages.end(); ++it)
    {
        // The filter runs with m_lock held, and the mutex is not recursive, so it must not call
        // back into this queue.
        if (!inRange(it->message, nMin, nMax) || (filter && !filter(*it)))
            continue;
        *pMsg = *it;
        if (bRemove)
            m_messages.erase(it);
        return TRUE;
    }
    // Quit is reported only when no queued message matches, and it ignores the range and filter;
    // messages that failed them may still be queued.
    if (!m_bQuit)
        return FALSE;
    *pMsg = MSG{};
    pMsg->message = WM_QUIT;
    pMsg->wParam = static_cast<WPARAM>(m_nQuitCode);
    if (bRemove)
        m_bQuit = false;
    return TRUE;
}

BOOL CThreadMessageQueue::Contains(const Filter& pred) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (const MSG& msg : m_messages)
    {
        if (pred(msg))
            return TRUE;
    }
    return FALSE;
}

int CThreadMessageQueue::RemoveIf(const Filter& pred)
{
    std::lock_guard<std::mutex> guard(m_lock);
    int nRemoved = 0;
    for (auto it = m_messages.begin(); it != m_messages.end();)
    {
        if (pred(*it))
        {
            it = m_messages.erase(it);
            ++nRemoved;
        }
        else
            ++it;
    }
    return nRemoved;
}

BOOL CThreadMessageQueue::TakeNewPost()
{
    std::lock_guard<std::mutex> guard(m_lock);
    const bool bNew = m_nPostCount != m_nSeenCount;
    m_nSeenCount = m_nPostCount;
    return bNew ? TRUE : FALSE;
}

BOOL CThreadMessageQueue::Wait(DWORD dwMilliseconds)
{
    std::unique_lock<std::mutex> guard(m_lock);
    // Testing the counters catches a post made before the wait and ignores spurious wake-ups. Wait
    // leaves m_nSeenCount alone, so it keeps returning TRUE until Peek or TakeNewPost catches up.
    auto ready = [this] { return m_nPostCount != m_nSeenCount; };
    if (ready())
        return TRUE;
    if (dwMilliseconds == INFINITE)
    {
        m_posted.wait(guard, ready);
        return TRUE;
    }
    return m_posted.wait_for(guard, std::chrono::milliseconds(dwMilliseconds), ready) ? TRUE : FALSE;
}

int CThreadMessageQueue::GetCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_messages.size());
}

void CThreadMessageQueue::SetNotifier(std::function<void()> notifier)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_notifier = std::move(notifier);
}

void CThreadMessageQueue::notify()
{
    // The notifier is copied and then called without m_lock, on the posting thread, so it may use
    // this queue itself. A call already under way can still run the old notifier after SetNotifier
    // returns.
    std::function<void()> notifier;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        notifier = m_notifier;
    }
    if (notifier)
        notifier();
}
