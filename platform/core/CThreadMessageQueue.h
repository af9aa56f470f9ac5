// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CThreadMessageQueue, the posted-message queue of one thread (PostThreadMessage,
// PostMessage, PostQuitMessage, GetMessage and PeekMessage work on it). Worker threads with a
// message loop wait on it directly; the window layer gives the user-interface thread's queue a
// notifier that wakes the toolkit's event loop. No Qt.
#pragma once

#include "core/WinError.h"
#include "core/WinMessages.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

// PostThreadMessage to a thread that has no queue.
#ifndef ERROR_INVALID_THREAD_ID
#define ERROR_INVALID_THREAD_ID 1444L
#endif

class CThreadMessageQueue
{
public:
    // The queue of thread dwThreadId; nullptr when that thread has none.
    static std::shared_ptr<CThreadMessageQueue> Find(DWORD dwThreadId);
    // The queue of thread dwThreadId, made when there is none yet (a thread that is about to
    // start gets its queue before it runs, so messages posted to it right away are kept).
    static std::shared_ptr<CThreadMessageQueue> Create(DWORD dwThreadId);
    // The calling thread's queue, made on first use; it goes when the thread ends.
    static std::shared_ptr<CThreadMessageQueue> ForCurrentThread();
    // Forgets the queue of thread dwThreadId (the thread has ended); messages in it are dropped.
    static void Remove(DWORD dwThreadId);

    explicit CThreadMessageQueue(DWORD dwThreadId);
    ~CThreadMessageQueue();
    CThreadMessageQueue(const CThreadMessageQueue&) = delete;
    CThreadMessageQueue& operator=(const CThreadMessageQueue&) = delete;

    DWORD GetThreadId() const { return m_dwThreadId; }

    // Appends a message (time and cursor point as given). Thread-safe; wakes a waiting
    // GetMessage and calls the notifier.
    void Post(const MSG& msg);
    // Puts messages at the head of the queue, in the given order, so that they are taken next
    // (the characters TranslateMessage makes from a key press).
    void PostNext(const MSG* pMsgs, int nCount);
    // Sets the quit request: WM_QUIT with nExitCode is returned once no other message matches.
    void PostQuit(int nExitCode);
    // TRUE while a quit request is pending (not yet taken).
    BOOL IsQuitPending() const;

    // Takes (bRemove) or copies the first message that matches: the range nMin..nMax (both 0:
    // all messages) and the filter (nullptr: all windows). WM_QUIT matches any range once no
    // other message does. FALSE when nothing matches.
    typedef std::function<bool(const MSG&)> Filter;
    BOOL Peek(MSG* pMsg, UINT nMin, UINT nMax, const Filter& filter, BOOL bRemove);
    // TRUE when some queued message satisfies pred (a quit request does not count).
    BOOL Contains(const Filter& pred) const;
    // Removes every queued message that satisfies pred; returns how many.
    int RemoveIf(const Filter& pred);
    // TRUE when something was posted after the last Peek (or the last TakeNewPost); marks it seen,
    // so the next call answers FALSE until the next post. The wait of MsgWaitForMultipleObjectsEx
    // uses it to wake for new messages only.
    BOOL TakeNewPost();
    // Waits until something is posted after the last Peek, or dwMilliseconds pass (INFINITE: no
    // limit); returns at once when a post came since. TRUE when a new message may be there.
    BOOL Wait(DWORD dwMilliseconds);
    int GetCount() const;

    // Called on the posting thread after every Post/PostNext/PostQuit, without the queue's lock
    // held (the window layer posts a wake-up event to the toolkit loop). nullptr removes it.
    void SetNotifier(std::function<void()> notifier);

private:
    void notify();

    const DWORD m_dwThreadId;
    mutable std::mutex m_lock;
    std::condition_variable m_posted;
    std::deque<MSG> m_messages;
    bool m_bQuit = false;
    int m_nQuitCode = 0;
    unsigned m_nPostCount = 0; // bumped per post, so Wait can tell a new post from an old one
    unsigned m_nSeenCount = 0;
    std::function<void()> m_notifier;
};
