// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil::RunInWorker, the one runner of server round trips off the user-interface
// thread. The work runs on a thread of its own; the user-interface thread waits for it in the
// platform's message wait, serving carried calls and paints and holding other input back.
#include "DBUtilities/AUtil.h"

#include "core/CWinThread.h"
#include "core/KernelObjects.h"
#include "ui/CWnd.h"
#include "ui/WinMsgWait.h"
#include "ui/WindowFunctions.h"

#include <exception>
#include <memory>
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
    std::thread worker;
    try
    {
        worker = std::thread(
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
    for (;;)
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
    worker.join();
    ::CloseHandle(hDone);
    if (end->bFailed)
    {
        if (pError)
            *pError = end->error.c_str();
        return kWorkerFailed;
    }
    return bCancelled ? kWorkerCancelled : kWorkerDone;
}
