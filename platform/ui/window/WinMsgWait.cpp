// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: MsgWaitForMultipleObjects as short waits on the objects between looks at the
// thread's queue.
#include "ui/WinMsgWait.h"

#include "ui/window/UiThread_p.h"

#include "core/CThreadMessageQueue.h"
#include "core/WinError.h"

#include <algorithm>
#include <chrono>

namespace
{
// How long one wait on the objects lasts before the queue is looked at again.
constexpr DWORD kSliceMs = 10;

// TRUE when a message waits in the calling thread's queue (bNewOnly: one queued since the queue
// was last looked at, which it then counts as looked at); on the user-interface thread the
// toolkit's pending events run first: paints and carried calls are served, input is queued.
bool messageWaiting(bool bNewOnly)
{
    using tarvik::ui::UiThread;
    const auto any = [](const MSG&) { return true; };
    CThreadMessageQueue* pQueue = nullptr;
    std::shared_ptr<CThreadMessageQueue> own;
    if (UiThread::IsUiThread())
    {
        UiThread::ProcessEvents(false);
        pQueue = &UiThread::Queue();
    }
    else
    {
        own = CThreadMessageQueue::ForCurrentThread();
        pQueue = own.get();
    }
    return bNewOnly ? pQueue->TakeNewPost() != FALSE : pQueue->Contains(any) != FALSE;
}
} // namespace

DWORD MsgWaitForMultipleObjects(DWORD nCount, const HANDLE* pHandles, BOOL fWaitAll, DWORD dwMilliseconds,
                                DWORD dwWakeMask)
{
    return MsgWaitForMultipleObjectsEx(nCount, pHandles, dwMilliseconds, dwWakeMask,
                                       MWMO_INPUTAVAILABLE | (fWaitAll ? MWMO_WAITALL : 0));
}

DWORD MsgWaitForMultipleObjectsEx(DWORD nCount, const HANDLE* pHandles, DWORD dwMilliseconds,
                                  DWORD dwWakeMask, DWORD dwFlags)
{
    const BOOL fWaitAll = (dwFlags & MWMO_WAITALL) ? TRUE : FALSE;
    const bool bNewOnly = (dwFlags & MWMO_INPUTAVAILABLE) == 0;
    if (nCount >= MAXIMUM_WAIT_OBJECTS || (nCount > 0 && !pHandles))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    const auto start = std::chrono::steady_clock::now();
    for (;;)
    {
        if (nCount > 0)
        {
            const DWORD result = WaitForMultipleObjects(nCount, pHandles, fWaitAll, 0);
            if (result != WAIT_TIMEOUT)
                return result;
        }
        if (dwWakeMask != 0 && messageWaiting(bNewOnly))
            return WAIT_OBJECT_0 + nCount;
        DWORD slice = kSliceMs;
        if (dwMilliseconds != INFINITE)
        {
            const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - start)
                                   .count();
            if (spent >= static_cast<long long>(dwMilliseconds))
                return WAIT_TIMEOUT;
            slice = std::min<DWORD>(slice, dwMilliseconds - static_cast<DWORD>(spent));
        }
        if (nCount > 0)
        {
            const DWORD result = WaitForMultipleObjects(nCount, pHandles, fWaitAll, slice);
            if (result != WAIT_TIMEOUT)
                return result;
        }
        else
            Sleep(slice);
    }
}
