// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: the list of save workers and its sweep.
#include "DBUtilities/Base/AExecuteThread.h"

#include "Services/ATarvikAppServices.h"

// Start enters a worker in the application's list and DeleteFinished later takes it out and
// deletes it, both under the same recursive lock. HasEnded gives the sweep its thread test,
// through a wait with a timeout of zero.
BOOL AExecuteThread::HasEnded()
{
    return m_hThread == nullptr || WaitForSingleObject(m_hThread, 0) == WAIT_OBJECT_0;
}

BOOL AExecuteThread::DeleteFinished()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return FALSE;
    CWinThread* pCurrent = AfxGetThread();
    std::lock_guard<std::recursive_mutex> lock(pApp->GetExecuteThreadListLock());
    CObList* pList = pApp->GetExecuteThreadList();
    bool bRemoved = true;
    // Each deletion restarts the walk from the head, so no position taken before the removal is
    // used again.
    while (bRemoved)
    {
        bRemoved = false;
        for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        {
            const POSITION current = pos;
            auto* pThread = static_cast<AExecuteThread*>(pList->GetNext(pos));
            if (pThread == nullptr)
                break;
            // IsRunning can turn false while the thread is still on its last steps inside the
            // object, hence the separate HasEnded test.
            if (pThread->IsRunning() || pThread == pCurrent || !pThread->HasEnded())
                continue;
            // Called before delete because a base destructor could no longer reach the derived
            // override.
            pThread->ReleaseHeldCursor();
            pList->RemoveAt(current);
            delete pThread;
            bRemoved = true;
            break;
        }
    }
    return pList->IsEmpty() ? FALSE : TRUE;
}

BOOL AExecuteThread::Start(AExecuteThread* pThread)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
    {
        delete pThread;
        return FALSE;
    }
    // Held until the thread is made, so no other thread can add a new head and RemoveHead takes
    // out this very worker.
    std::lock_guard<std::recursive_mutex> lock(pApp->GetExecuteThreadListLock());
    pApp->GetExecuteThreadList()->AddHead(pThread);
    if (!pThread->CreateThread(0, 0, nullptr))
    {
        pApp->GetExecuteThreadList()->RemoveHead();
        delete pThread;
        return FALSE;
    }
    return TRUE;
}
