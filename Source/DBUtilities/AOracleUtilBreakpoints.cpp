// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer helpers: AOracleUtil's operations on the application's breakpoint and watch
// lists (AOracleBreakpoints, AOracleWatchList of Source/Profiler). Each holds the list's lock.
#include "DBUtilities/AOracleUtil.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AOracleBreakpoints.h"
#include "DBUtilities/Base/AOracleWatchList.h"

#include <cstdlib>
#include <mutex>

namespace
{
using Lock = std::lock_guard<std::recursive_mutex>;

// The element at a position from the head; null past the end or for a negative position.
CObject* ElementAt(CObList* pList, int nPosition)
{
    if (nPosition < 0)
        return nullptr;
    // Callers hold the list's lock around this call, since the position is valid only while nobody
    // else changes the list.
    POSITION pos = pList->FindIndex(nPosition);
    return pos ? pList->GetAt(pos) : nullptr;
}

// Deletes every element; each record's destructor takes itself out of the list.
void DeleteAll(CObList* pList)
{
    // GetNext moves pos on before the delete runs, so the destructor can take its own node out
    // without spoiling the walk.
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        delete pList->GetNext(pos);
    // Drops any nodes still left; it frees no objects, as the loop has already deleted them.
    pList->RemoveAll();
}
} // namespace

BOOL AOracleUtil::AddBreakpoint(CView* pView, const CString& owner, const CString& name,
                                const CString& nameSpace, const CString& line, const CString& number,
                                int nKind, BOOL bSet)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return FALSE;
    // Taken before the record is created, so nobody who holds this lock can meet a record whose
    // fields are not yet set.
    Lock lock(pApp->GetBreakpointListLock());
    auto* pBreakpoint = new AOracleBreakpoints;
    // Any non-zero bSet is stored as 1. No search for an equal breakpoint comes first.
    pBreakpoint->Set(pView, owner, name, nameSpace, line, number, nKind, bSet ? 1 : 0);
    return TRUE;
}

int AOracleUtil::FindBreakpointNumber(const CString& owner, const CString& name, int nLine)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return 0;
    // Records keep their line as text, so the number is turned into text once and compared as
    // such: 42 matches "42" but not "042".
    CString line;
    line.Format("%d", nLine);
    Lock lock(pApp->GetBreakpointListLock());
    CObList* pList = pApp->GetBreakpointList();
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
    {
        auto* pBreakpoint = static_cast<AOracleBreakpoints*>(pList->GetNext(pos));
        // The namespace is not compared here, unlike in RemoveBreakpoint, so the first match in
        // list order answers. A number text without leading digits converts to 0, the same result
        // as for no match.
        if (pBreakpoint->GetOwner() == owner && pBreakpoint->GetName() == name &&
            pBreakpoint->GetLine() == line)
            return std::atoi(pBreakpoint->GetNumber());
    }
    return 0;
}

BOOL AOracleUtil::RemoveBreakpoint(const CString& owner, const CString& name, const CString& nameSpace,
                                   const CString& line)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return FALSE;
    Lock lock(pApp->GetBreakpointListLock());
    CObList* pList = pApp->GetBreakpointList();
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
    {
        // GetNext advances pos to the following element, so the position of this one must be saved
        // first for RemoveAt.
        const POSITION current = pos;
        auto* pBreakpoint = static_cast<AOracleBreakpoints*>(pList->GetNext(pos));
        if (pBreakpoint->GetOwner() == owner && pBreakpoint->GetName() == name &&
            pBreakpoint->GetNamespace() == nameSpace && pBreakpoint->GetLine() == line)
        {
            // The node leaves the list before its record is deleted, so the list never holds a
            // dangling pointer. Only the first match is removed.
            pList->RemoveAt(current);
            delete pBreakpoint;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL AOracleUtil::RemoveBreakpointAt(int nPosition)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return FALSE;
    Lock lock(pApp->GetBreakpointListLock());
    CObject* pBreakpoint = ElementAt(pApp->GetBreakpointList(), nPosition);
    // There is no RemoveAt here because the record's destructor takes it out of the list. For a
    // position outside the list the pointer is null, and deleting null does nothing.
    delete pBreakpoint;
    return pBreakpoint != nullptr;
}

AOracleBreakpoints* AOracleUtil::GetBreakpointAt(int nPosition)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return nullptr;
    Lock lock(pApp->GetBreakpointListLock());
    // The list still owns the record, so the caller must not delete it. The lock ends on return; a
    // caller that needs the record to stay alive can hold the same lock around the call, which a
    // recursive mutex allows within one thread.
    return static_cast<AOracleBreakpoints*>(ElementAt(pApp->GetBreakpointList(), nPosition));
}

void AOracleUtil::DeleteAllBreakpoints()
{
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        Lock lock(pApp->GetBreakpointListLock());
        // Pointers obtained earlier from GetBreakpointAt are invalid after this.
        DeleteAll(pApp->GetBreakpointList());
    }
}

AOracleWatchList* AOracleUtil::GetWatchAt(int nPosition)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return nullptr;
    // Watches have a lock of their own; holding the breakpoint lock does not protect this list.
    Lock lock(pApp->GetWatchListLock());
    return static_cast<AOracleWatchList*>(ElementAt(pApp->GetWatchList(), nPosition));
}

BOOL AOracleUtil::RemoveWatchAt(int nPosition)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return FALSE;
    Lock lock(pApp->GetWatchListLock());
    CObject* pWatch = ElementAt(pApp->GetWatchList(), nPosition);
    // Later watches move up by one: after position 1 of three is removed, the former position 2 is
    // the new 1. To remove several, start with the highest position.
    delete pWatch;
    return pWatch != nullptr;
}

void AOracleUtil::DeleteAllWatches()
{
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        Lock lock(pApp->GetWatchListLock());
        DeleteAll(pApp->GetWatchList());
    }
}
