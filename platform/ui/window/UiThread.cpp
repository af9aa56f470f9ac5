// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: UiThread — the user-interface thread's identity, carried calls, message queue
// pumping and idle processing (see UiThread_p.h).
#include "ui/window/UiThread_p.h"

#include "ui/window/Journal_p.h"

#include "core/CWinThread.h"
#include "core/Diagnostics.h"
#include "core/KernelObjects.h"
#include "ui/CWnd.h"
#include "ui/app/QtApplication_p.h"
#include "ui/WindowFunctions.h"
#include "ui/window/WindowSystemHooks_p.h"
#include "ui/window/WindowWidget_p.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>

// The sanitizer build's calls that tell it of a hand-over between threads it cannot see.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TARVIK_TELL_THREAD_SANITIZER 1
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif
#endif

namespace tarvik::ui
{
namespace
{
const QEvent::Type kCarryEvent = static_cast<QEvent::Type>(QEvent::User + 0x5A1);
const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::User + 0x5A2);
const QEvent::Type kIdleEvent = static_cast<QEvent::Type>(QEvent::User + 0x5A3);

struct CarriedCall
{
    std::function<void()> fn;
    bool done = false;
    bool ran = false;
    bool posted = false;      // queued by PostToUiThread: nobody waits for it
    std::exception_ptr error; // what fn threw, rethrown on the calling thread
};

// The object toolkit events for the user-interface thread go to.
class UiDispatcher : public QObject
{
public:
    bool event(QEvent* e) override;
};

// What the carried calls share. Made once and never destroyed: a worker may still wait on it while
// the process runs its exit handlers, and destroying a condition variable with a waiter blocks.
struct CarryState
{
    std::mutex lock; // guards the carried calls, the shut-down flag and posting to the dispatcher
    std::condition_variable callDone;
    std::deque<std::shared_ptr<CarriedCall>> calls;
};
CarryState& carry()
{
    static CarryState* state = new CarryState;
    return *state;
}
std::atomic<DWORD> g_uiThreadId{0};
std::atomic<bool> g_shutDown{false};
std::atomic<bool> g_carryPosted{false};
std::atomic<bool> g_wakePosted{false};
UiDispatcher* g_dispatcher = nullptr;
std::shared_ptr<CThreadMessageQueue> g_queue;

// User-interface thread only.
bool g_pumpMode = false;
std::function<BOOL(LONG)> g_idle;
int g_idleLevel = 0;
bool g_idleActive = false;
bool g_idlePosted = false;
LONG g_idleCount = 0;
int g_runLevel = 0;

// Events reach the dispatcher through Qt's queue, whose locks ThreadSanitizer does not see (Qt is
// not built with it): the sanitizer build is told of each hand-over, so the event and what its
// poster did before count as seen by the thread that receives it.

void postToDispatcher(QEvent* e)
{
#ifdef TARVIK_TELL_THREAD_SANITIZER
    __tsan_release(e);
#endif
    QCoreApplication::postEvent(g_dispatcher, e);
}

void receivedFromQueue(QEvent* e)
{
#ifdef TARVIK_TELL_THREAD_SANITIZER
    __tsan_acquire(e);
#else
    (void)e;
#endif
}

// Posts a toolkit event to the dispatcher unless flag says one is on its way; no-op after shut-down.
void postOnce(std::atomic<bool>& flag, QEvent::Type type)
{
    std::lock_guard<std::mutex> guard(carry().lock);
    if (g_shutDown || !g_dispatcher || flag.exchange(true))
        return;
    postToDispatcher(new QEvent(type));
}

// Queues the call for the user-interface thread and wakes it; false when it has shut down.
bool queueCall(const std::shared_ptr<CarriedCall>& call, DWORD uiThread)
{
    {
        std::lock_guard<std::mutex> guard(carry().lock);
        if (g_shutDown)
            return false;
        carry().calls.push_back(call);
        if (!g_carryPosted.exchange(true))
            postToDispatcher(new QEvent(kCarryEvent));
    }
    AfxWakeThreadForService(uiThread);
    return true;
}

bool serveHook()
{
    return UiThread::ServeCarriedCalls();
}

// Ends the service of carried calls: pending ones return unrun to their callers, later ones fail
// at once. Any thread.
void endCarriedCalls()
{
    std::deque<std::shared_ptr<CarriedCall>> dropped;
    {
        std::lock_guard<std::mutex> guard(carry().lock);
        g_shutDown = true;
        for (const std::shared_ptr<CarriedCall>& call : carry().calls)
            call->done = true;
        dropped.swap(carry().calls);
    }
    carry().callDone.notify_all();
    // Posted calls that never ran release what they hold here, outside the lock.
    for (const std::shared_ptr<CarriedCall>& call : dropped)
        if (call->posted)
            call->fn = nullptr;
}

// Lives on the user-interface thread: when that thread ends, nothing serves its calls any more.
struct UiThreadEnd
{
    bool armed = false;
    ~UiThreadEnd()
    {
        if (armed)
            endCarriedCalls();
    }
};
thread_local UiThreadEnd t_uiThreadEnd;

void runIdleStep()
{
    g_idlePosted = false;
    if (!g_idle || !g_idleActive || g_pumpMode || QThread::currentThread()->loopLevel() != g_idleLevel)
        return;
    UiThread::DispatchScope scope;
    if (!g_idle(g_idleCount++))
        g_idleActive = false;
}

void aboutToBlock()
{
    if (g_idle && g_idleActive && !g_idlePosted && !g_pumpMode &&
        QThread::currentThread()->loopLevel() == g_idleLevel)
    {
        g_idlePosted = true;
        postToDispatcher(new QEvent(kIdleEvent));
    }
}

bool UiDispatcher::event(QEvent* e)
{
    receivedFromQueue(e);
    if (e->type() == kCarryEvent)
    {
        g_carryPosted = false;
        UiThread::ServeCarriedCalls();
        return true;
    }
    if (e->type() == kWakeEvent)
    {
        g_wakePosted = false;
        if (!g_pumpMode)
            UiThread::Drain();
        return true;
    }
    if (e->type() == kIdleEvent)
    {
        runIdleStep();
        return true;
    }
    return QObject::event(e);
}

} // namespace

bool UiThread::IsUiThread()
{
    // Asked by nearly every window call, several times a message: the calling thread's id is kept
    // here too, so that the question is answered without a call into the core library.
    [[gnu::tls_model("initial-exec")]] static thread_local DWORD t_threadId = 0;
    if (t_threadId == 0)
        t_threadId = GetCurrentThreadId();
    const DWORD id = g_uiThreadId.load(std::memory_order_acquire);
    return id != 0 && id == t_threadId;
}

DWORD UiThread::ThreadId()
{
    return g_uiThreadId.load(std::memory_order_acquire);
}

bool UiThread::Ensure()
{
    static std::mutex ensureLock;
    std::lock_guard<std::mutex> guard(ensureLock);
    const DWORD me = GetCurrentThreadId();
    if (const DWORD id = g_uiThreadId.load())
        return id == me;
    QApplication* app = EnsureApplication();
    SOFT_ASSERT(app && app->thread() == QThread::currentThread(), return false);
    QApplication::setQuitOnLastWindowClosed(false);
    g_dispatcher = new UiDispatcher;
    g_queue = CThreadMessageQueue::ForCurrentThread();
    g_queue->SetNotifier([] { postOnce(g_wakePosted, kWakeEvent); });
    AfxSetWaitServiceHook(serveHook);
    if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance())
        QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, g_dispatcher, aboutToBlock);
    WindowWidget::InstallApplicationHooks();
    TakeDesktopColorsFromPalette();
    // The thread ending, or the process running its exit handlers, ends the service too: a worker
    // that waits for a carried call gets its answer instead of waiting for ever.
    t_uiThreadEnd.armed = true;
    std::atexit(endCarriedCalls);
    g_uiThreadId.store(me, std::memory_order_release);
    return true;
}

void UiThread::Shutdown()
{
    if (!IsUiThread())
        return;
    endCarriedCalls();
    if (g_queue)
        g_queue->SetNotifier(nullptr);
    AfxSetWaitServiceHook(nullptr);
    g_idle = nullptr;
}

bool UiThread::IsShutDown()
{
    return g_shutDown;
}

bool UiThread::RunOnUiThread(const std::function<void()>& fn)
{
    if (IsUiThread())
    {
        fn();
        return true;
    }
    const DWORD uiThread = ThreadId();
    if (uiThread == 0)
        return false;
    auto call = std::make_shared<CarriedCall>();
    call->fn = fn;
    if (!queueCall(call, uiThread))
        return false;
    {
        std::unique_lock<std::mutex> guard(carry().lock);
        carry().callDone.wait(guard, [&] { return call->done; });
    }
    if (call->error)
        std::rethrow_exception(call->error);
    return call->ran;
}

bool UiThread::PostToUiThread(std::function<void()> fn)
{
    const DWORD uiThread = ThreadId();
    if (uiThread == 0)
        return false;
    auto call = std::make_shared<CarriedCall>();
    call->fn = std::move(fn);
    call->posted = true;
    return queueCall(call, uiThread);
}

bool UiThread::ServeCarriedCalls()
{
    bool ranAny = false;
    for (;;)
    {
        std::shared_ptr<CarriedCall> call;
        {
            std::lock_guard<std::mutex> guard(carry().lock);
            if (carry().calls.empty())
                break;
            call = carry().calls.front();
            carry().calls.pop_front();
        }
        {
            DispatchScope scope;
            try
            {
                call->fn();
                call->ran = true;
            }
            catch (...)
            {
                // Not swallowed: the caller's thread rethrows it, as if the call had run there.
                // A posted call has no caller waiting: its throw is a fault of the poster.
                call->error = std::current_exception();
                SOFT_ASSERT(!call->posted, call->error = nullptr);
            }
        }
        if (call->posted)
        {
            // What the call holds goes now, on this thread, as its poster expects.
            call->fn = nullptr;
            ranAny = true;
            continue;
        }
        {
            std::lock_guard<std::mutex> guard(carry().lock);
            call->done = true;
        }
        carry().callDone.notify_all();
        ranAny = true;
    }
    return ranAny;
}

CThreadMessageQueue& UiThread::Queue()
{
    return *g_queue;
}

void UiThread::Deliver(const MSG& msg)
{
    if (!g_queue)
        return;
    // Journal hooks see input first; a playback drops the real keyboard and mouse.
    if (Journal::Active() && !Journal::Filter(msg))
        return;
    g_queue->Post(msg);
    if (!g_pumpMode)
        Drain();
}

void UiThread::Drain()
{
    if (!g_queue)
        return;
    MSG msg;
    while (!g_pumpMode)
    {
        // Without the application's loop a quit request waits for the loop that will take it.
        if (g_runLevel == 0 && g_queue->GetCount() == 0)
            return;
        if (!g_queue->Peek(&msg, 0, 0, nullptr, TRUE))
            return;
        if (msg.message == WM_QUIT)
        {
            if (CWinThread* thread = AfxGetThread())
                thread->m_msgCur = msg;
            QCoreApplication::exit(static_cast<int>(msg.wParam));
            return;
        }
        PumpOne(msg);
    }
}

void UiThread::PumpOne(MSG& msg)
{
    NoteMessage(msg);
    DispatchScope scope;
    BOOL bEaten;
    if (CWinThread* thread = AfxGetThread())
    {
        // The handlers may pump further messages (and so change m_msgCur); this one stays here.
        thread->m_msgCur = msg;
        bEaten = thread->PreTranslateMessage(&msg);
    }
    else
        bEaten = msg.hwnd != nullptr && CWnd::WalkPreTranslateTree(nullptr, &msg);
    if (!bEaten)
    {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

void UiThread::ProcessEvents(bool bWait)
{
    const bool saved = g_pumpMode;
    g_pumpMode = true;
    QCoreApplication::processEvents(bWait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    g_pumpMode = saved;
    // Messages the program's loop leaves behind (a PeekMessage for keys leaves the clicks) must
    // not wait for the next input once the loop is gone: wake the event loop to pump them.
    if (!saved && g_queue && g_queue->GetCount() > 0)
        postOnce(g_wakePosted, kWakeEvent);
}

bool UiThread::IsPumpMode()
{
    return g_pumpMode;
}

UiThread::DispatchScope::DispatchScope() : m_saved(g_pumpMode)
{
    g_pumpMode = false;
}

UiThread::DispatchScope::~DispatchScope()
{
    g_pumpMode = m_saved;
}

void UiThread::SetIdleHandler(std::function<BOOL(LONG)> fn, int nLoopLevel)
{
    g_idle = std::move(fn);
    g_idleLevel = nLoopLevel;
    g_idleActive = static_cast<bool>(g_idle);
    g_idleCount = 0;
}

void UiThread::SetRunLoop(int nLoopLevel)
{
    g_runLevel = nLoopLevel;
}

void UiThread::NoteMessage(const MSG& msg)
{
    if (!g_idle)
        return;
    CWinThread* thread = AfxGetThread();
    MSG copy = msg;
    if (thread ? thread->IsIdleMessage(&copy) : TRUE)
    {
        g_idleActive = true;
        g_idleCount = 0;
    }
}

QObject* UiThread::Dispatcher()
{
    return g_dispatcher;
}
} // namespace tarvik::ui
