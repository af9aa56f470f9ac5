// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil::RunInWorker, the one runner of server round trips off the user-interface
// thread. The work runs on a worker thread; the user-interface thread waits for it in the
// platform's message wait, serving carried calls and paints and holding other input back. The
// workers are kept for the next works: starting a thread for every work costs more than a short
// round trip on a busy machine, and an extract run hands over thousands of them.
#include "DBUtilities/AUtil.h"

#include "core/CWinThread.h"
#include "core/KernelObjects.h"
#include "ui/CWnd.h"
#include "ui/WinMsgWait.h"
#include "ui/WindowFunctions.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace
{
// What the worker leaves for the waiting thread; read once the done event is set.
struct WorkerEnd
{
    bool bFailed = false;
    std::string error;
};

// The worker threads: each takes the works handed over one after the other and ends after a
// while without one. A work handed over while every worker is busy (a run started from a message
// dispatched while another waits) gets a thread of its own. Made once and never destroyed, so
// that a worker waiting for work while the process ends touches nothing already gone.
class WorkerPool
{
public:
    static WorkerPool& Get()
    {
        static WorkerPool* s_pPool = new WorkerPool;
        return *s_pPool;
    }
    // Hands the work to a worker; throws std::system_error when no thread could be made.
    void Start(std::function<void()> work)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_works.push_back(std::move(work));
        if (m_works.size() > m_nIdle)
        {
            try
            {
                std::thread([this] { Serve(); }).detach();
            }
            catch (...)
            {
                m_works.pop_back();
                throw;
            }
        }
        m_ready.notify_one();
    }

private:
    static constexpr std::chrono::seconds kIdleEnd{10};

    void Serve()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            ++m_nIdle;
            const bool bWork = m_ready.wait_for(lock, kIdleEnd, [this] { return !m_works.empty(); });
            --m_nIdle;
            if (!bWork)
                return;
            std::function<void()> work = std::move(m_works.front());
            m_works.pop_front();
            lock.unlock();
            work();
            work = nullptr;
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_works;
    size_t m_nIdle = 0;
};

// Dispatches the queued messages of the window and its children; the others stay. A pending
// quit request is left for the message loop.
void dispatchMessagesOf(HWND hWnd)
{
    if (hWnd == nullptr || !::IsWindow(hWnd))
        return;
    MSG msg;
    while (::PeekMessage(&msg, hWnd, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        CWinThread* pThread = AfxGetThread();
        if (pThread != nullptr && pThread->PreTranslateMessage(&msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}
} // namespace

int AUtil::RunInWorker(const std::function<void()>& fnWork)
{
    return RunInWorker(fnWork, WorkerOptions());
}

int AUtil::RunInWorker(const std::function<void()>& fnWork, const WorkerOptions& options, CString* pError)
{
    auto end = std::make_shared<WorkerEnd>();
    HANDLE hDone = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    if (hDone == nullptr)
    {
        if (pError)
            *pError = "The worker thread could not be started.";
        return kWorkerFailed;
    }
    try
    {
        WorkerPool::Get().Start(
            [&fnWork, end, hDone]
            {
                try
                {
                    fnWork();
                }
                catch (const std::exception& e)
                {
                    end->bFailed = true;
                    end->error = e.what();
                }
                catch (...)
                {
                    end->bFailed = true;
                    end->error = "The work ended with an unknown exception.";
                }
                ::SetEvent(hDone);
            });
    }
    catch (const std::system_error& e)
    {
        ::CloseHandle(hDone);
        if (pError)
            *pError = e.what();
        return kWorkerFailed;
    }

    bool bCancelled = false;
    const HWND hInput = options.pInputWindow ? options.pInputWindow->GetSafeHwnd() : nullptr;
    // A short work ends without the queue being looked at: its carried calls and hand-overs are
    // served as in every wait, but the paints and input that pile up meanwhile wait for the
    // message loop, instead of a repaint of the windows for every round trip.
    bool bEnded = ::WaitForSingleObject(hDone, kQuietWaitMs) == WAIT_OBJECT_0;
    while (!bEnded)
    {
        const DWORD dwWait =
            bCancelled && options.dwCancelRepeatMs != 0 ? options.dwCancelRepeatMs : INFINITE;
        const DWORD dwResult = ::MsgWaitForMultipleObjectsEx(1, &hDone, dwWait, QS_ALLINPUT, 0);
        if (dwResult == WAIT_OBJECT_0)
            break;
        if (dwResult == WAIT_TIMEOUT)
        {
            if (options.fnCancel)
                options.fnCancel();
            continue;
        }
        if (dwResult != WAIT_OBJECT_0 + 1)
        {
            // The wait itself failed: wait for the worker without input, still serving its calls.
            ::WaitForSingleObject(hDone, INFINITE);
            break;
        }
        dispatchMessagesOf(hInput);
        if (!bCancelled && options.fnCancelRequested && options.fnCancelRequested())
        {
            bCancelled = true;
            if (options.fnCancel)
                options.fnCancel();
        }
    }
    // The worker touches nothing of this run after the done event.
    ::CloseHandle(hDone);
    if (end->bFailed)
    {
        if (pError)
            *pError = end->error.c_str();
        return kWorkerFailed;
    }
    return bCancelled ? kWorkerCancelled : kWorkerDone;
}
