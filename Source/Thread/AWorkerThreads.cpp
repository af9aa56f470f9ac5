// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: the list of self-deleting workers (see AWorkerThreads.h).
#include "Thread/AWorkerThreads.h"

#include "core/CWinThread.h"
#include "core/Diagnostics.h"
#include "core/KernelObjects.h"

#include <algorithm>
#include <vector>

namespace
{
struct Worker
{
    HANDLE hThread;               // a duplicate of the worker's handle, closed when forgotten
    const void* pOwner;
    std::function<void()> fnStop; // may be empty
};

std::vector<Worker>& workers()
{
    static std::vector<Worker> list;
    return list;
}

bool hasEnded(HANDLE hThread)
{
    return WaitForSingleObject(hThread, 0) == WAIT_OBJECT_0;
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
    forgetEnded();
    // Made suspended, so the handle is duplicated before a quick worker can delete itself.
    if (!pThread->CreateThread(CREATE_SUSPENDED))
        return FALSE;
    HANDLE hThread = nullptr;
    VERIFY(DuplicateHandle(GetCurrentProcess(), pThread->m_hThread, GetCurrentProcess(), &hThread, 0, FALSE,
                           DUPLICATE_SAME_ACCESS));
    workers().push_back({hThread, pOwner, std::move(fnStop)});
    pThread->ResumeThread();
    return TRUE;
}

void AWorkerThreads::StopAll(const void* pOwner)
{
    forgetEnded();
    // Taken out of the list first: a stop request or a carried call served while waiting may
    // start or stop workers in turn.
    std::vector<Worker> stopping;
    auto& list = workers();
    for (auto it = list.begin(); it != list.end();)
    {
        if (pOwner == nullptr || it->pOwner == pOwner)
        {
            stopping.push_back(std::move(*it));
            it = list.erase(it);
        }
        else
            ++it;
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
    forgetEnded();
    return static_cast<int>(workers().size());
}
