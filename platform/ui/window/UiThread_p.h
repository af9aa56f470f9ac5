// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: UiThread, the user-interface thread's side of the window layer. It knows
// which thread that is, carries calls from other threads to it (and serves them while it waits
// in a platform wait), and runs its message queue: posted messages, keyboard and mouse input and
// timer messages all pass through one CThreadMessageQueue, from which they are pumped through
// PreTranslateMessage, TranslateMessage and DispatchMessage, or taken by a GetMessage/PeekMessage
// loop of the program. Used by every window function, CWnd, CWinApp and the other ui classes
// that must run on that thread (menus, message boxes, dialogs).
//
// Carried calls. CallOnUiThread(f) on another thread queues f, wakes the user-interface thread
// twice over (a toolkit event for its event loop, AfxWakeThreadForService for a platform wait),
// and blocks until f has run there; on the user-interface thread it simply calls f. A posted call
// (PostToUiThread) takes the same queue and wake-up but nobody waits for it. When the
// user-interface thread has shut down (or never started), f is not run and the call returns a
// value-initialised result, so a worker never hangs on a window that cannot exist any more.
//
// Pumping. Input arrives as toolkit events; each becomes a MSG posted to the queue, and the
// queue is drained at once unless a GetMessage/PeekMessage of the program is collecting
// messages at that moment ("pump mode"), in which case the loop takes them itself. Every
// handler runs outside pump mode, so a modal loop started from a handler drains as usual.
#pragma once

#include "core/CThreadMessageQueue.h"
#include "core/WinTypes.h"

#include <functional>
#include <memory>
#include <type_traits>

class QObject;

namespace tarvik::ui
{
class UiThread
{
public:
    // ---- Identity ----
    // TRUE on the user-interface thread.
    static bool IsUiThread();
    // The user-interface thread's id; 0 before there is one.
    static DWORD ThreadId();
    // Makes the calling thread the user-interface thread when there is none yet (creating the
    // QApplication if needed). Returns true when the calling thread is (now) that thread.
    static bool Ensure();
    // Ends the user-interface thread's service: pending and later carried calls return without
    // running, timers stop. Called when the application leaves AfxWinMain.
    static void Shutdown();
    // TRUE after Shutdown.
    static bool IsShutDown();

    // ---- Carried calls ----
    // Runs fn on the user-interface thread and waits for it (see the file comment). Returns
    // false when it could not run.
    static bool RunOnUiThread(const std::function<void()>& fn);
    // Queues fn among the carried calls without waiting for it (see AfxPostToUiThread); false,
    // without queueing it, when it could not run.
    static bool PostToUiThread(std::function<void()> fn);
    // Runs the calls carried to the user-interface thread that are waiting; true when it ran any.
    static bool ServeCarriedCalls();

    // ---- Queue ----
    // The user-interface thread's message queue (made by Ensure).
    static CThreadMessageQueue& Queue();
    // Posts an input or timer message and pumps it unless a program loop is collecting.
    static void Deliver(const MSG& msg);
    // Pumps queued messages until the queue is empty (nothing in pump mode).
    static void Drain();
    // Pumps one message: offered to the thread's PreTranslateMessage (or, without an
    // application object, to the window chain), then translated and dispatched.
    static void PumpOne(MSG& msg);
    // Runs the toolkit's pending events in pump mode (input is queued, not dispatched); with
    // bWait it waits for at least one event first.
    static void ProcessEvents(bool bWait);
    // TRUE while a program loop is collecting messages (see the file comment).
    static bool IsPumpMode();

    // Scope in which handlers run: leaves pump mode for its duration.
    class DispatchScope
    {
    public:
        DispatchScope();
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        bool m_saved;
    };

    // ---- Idle ----
    // Arms idle processing (CWinApp::Run): fn(lCount) is called each time the event loop of
    // loop level nLoopLevel is about to wait, until it returns FALSE; a message that counts for
    // idle (NoteMessage) starts again at 0. nullptr disarms it.
    static void SetIdleHandler(std::function<BOOL(LONG)> fn, int nLoopLevel);
    // The loop level of the application's message loop (CWinApp::Run); 0 while it does not run.
    // Only that loop is ended by a WM_QUIT pumped from the queue; without it the request waits
    // in the queue for the loop that takes it.
    static void SetRunLoop(int nLoopLevel);
    static void NoteMessage(const MSG& msg);

    // The object toolkit events for the user-interface thread are posted to.
    static QObject* Dispatcher();
};

// Runs f on the user-interface thread (see UiThread::RunOnUiThread) and returns its result.
template <class F> auto CallOnUiThread(F&& f) -> std::invoke_result_t<F&>
{
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>)
    {
        if (UiThread::IsUiThread())
            f();
        else
            UiThread::RunOnUiThread([&] { f(); });
    }
    else
    {
        if (UiThread::IsUiThread())
            return f();
        R result{};
        UiThread::RunOnUiThread([&] { result = f(); });
        return result;
    }
}
} // namespace tarvik::ui

// First statement of a function that must run on the user-interface thread: off that thread it
// carries the same call there and returns its result. The expression repeats the call.
#define TARVIK_ON_UI_THREAD(...)                                                                             \
    do                                                                                                       \
    {                                                                                                        \
        if (!::tarvik::ui::UiThread::IsUiThread())                                                           \
            return ::tarvik::ui::CallOnUiThread([&]() { return __VA_ARGS__; });                              \
    } while (0)
