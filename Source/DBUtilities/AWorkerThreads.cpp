// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: the list of self-deleting workers (see AWorkerThreads.h).
#include "DBUtilities/AWorkerThreads.h"

#include "core/CWinThread.h"
#include "core/Diagnostics.h"
#include "core/KernelObjects.h"
#include "core/Threads.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace
{
struct Worker
{
    HANDLE hThread; // a duplicate of the worker's handle, closed when forgotten
    DWORD nThreadId;
    const void* pOwner;
    std::function<void()> fnStop; // may be empty
};

// Guards the list: an owner may go on any thread (a connection deleted by a worker).
std::mutex& workersLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<Worker>& workers()
{
    static std::vector<Worker> list;
    return list;
}

// Whether the worker's thread has ended, without a wait: a wait of the user-interface thread, even
// one that does not block, serves the calls workers carry to it, and this runs with the list's
// lock held (a served call may start or stop workers) and before StopAll has asked its workers to
// stop (a served call let the worker go on). A worker that ends with the exit code STILL_ACTIVE
// stays listed until StopAll waits for it, which then returns at once.
bool hasEnded(HANDLE hThread)
{
    DWORD dwExitCode = STILL_ACTIVE;
    return GetExitCodeThread(hThread, &dwExitCode) && dwExitCode != STILL_ACTIVE;
}

void forgetEnded()
{
    auto& list = workers();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const Worker& worker)
                              {
                                  if (!hasEnded(worker.hThread))
                                      return false;
                                  CloseHandle(worker.hThread);
                                  return true;
                              }),
               list.end());
}
} // namespace

BOOL AWorkerThreads::Start(CWinThread* pThread, const void* pOwner, std::function<void()> fnStop)
{
    SOFT_ASSERT(pThread != nullptr, return FALSE);
    // Made suspended, so the handle is duplicated before a quick worker can delete itself.
    if (!pThread->CreateThread(CREATE_SUSPENDED))
        return FALSE;
    HANDLE hThread = nullptr;
    VERIFY(DuplicateHandle(GetCurrentProcess(), pThread->m_hThread, GetCurrentProcess(), &hThread, 0, FALSE,
                           DUPLICATE_SAME_ACCESS));
    {
        std::lock_guard<std::mutex> guard(workersLock());
        forgetEnded();
        workers().push_back({hThread, pThread->m_nThreadID, pOwner, std::move(fnStop)});
    }
    pThread->ResumeThread();
    return TRUE;
}

void AWorkerThreads::StopAll(const void* pOwner)
{
    // Taken out of the list first: a stop request or a carried call served while waiting may
    // start or stop workers in turn. A worker never waits for itself (its owner may go on it).
    std::vector<Worker> stopping;
    {
        std::lock_guard<std::mutex> guard(workersLock());
        forgetEnded();
        auto& list = workers();
        for (auto it = list.begin(); it != list.end();)
        {
            if ((pOwner == nullptr || it->pOwner == pOwner) && it->nThreadId != GetCurrentThreadId())
            {
                stopping.push_back(std::move(*it));
                it = list.erase(it);
            }
            else
                ++it;
        }
    }
    for (const Worker& worker : stopping)
    {
        if (worker.fnStop)
            worker.fnStop();
    }
    for (const Worker& worker : stopping)
    {
        WaitForSingleObject(worker.hThread, INFINITE);
        CloseHandle(worker.hThread);
    }
}

int AWorkerThreads::GetRunningCount()
{
    std::lock_guard<std::mutex> guard(workersLock());
    forgetEnded();
    return static_cast<int>(workers().size());
}
