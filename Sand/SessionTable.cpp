// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the session table (see the header).
#include "SessionTable.h"

#include "NucleusQuery.h"
#include "SandTransport.h"

namespace sand
{
namespace
{
// Guards the list's existence and every record's users and closed fields. Zero-filled, so it is
// created by its first lock.
SandMutex g_tableLock;
// Made by the first NewSession and destroyed when its last session leaves, so null means an empty
// table; the next list numbers from 100 again.
NumberedList* g_sessions = nullptr;

// Needs a record that no other thread can reach and whose lock is free, because the mutex is
// destroyed here.
void ReleaseRecord(NucleusSession* session)
{
    closeWake(session);
    MutexClose(&session->lock);
    Release(session);
}

// Drops one user; the last user of a closed record frees it. The session's lock is not held.
void DropUser(NucleusSession* session)
{
    MutexLock(&g_tableLock);
    // Decided under the table's lock, so one thread alone sees the closed record's count reach 0.
    // With one waiter users is 2: FreeSession takes it to 1, then the waiter wakes, finds closed
    // set, takes it to 0 and frees the record.
    const bool last = --session->users == 0 && session->closed;
    MutexUnlock(&g_tableLock);
    if (last)
        ReleaseRecord(session);
}
} // namespace

int NewSession(NucleusSession** out)
{
    *out = nullptr;
    auto* session = static_cast<NucleusSession*>(Allocate(sizeof(NucleusSession)));
    if (!session)
        return -10001;
    session->socket = -1;
    session->queries = ListNew(100);
    if (!session->queries || openWake(session) != 0)
    {
        // The mutex does not exist yet and openWake failed or was not reached, so ReleaseRecord
        // would undo steps that never happened.
        ListDestroy(session->queries, nullptr, nullptr);
        Release(session);
        return -10001;
    }
    MutexCreate(&session->lock);
    // Locked before the record enters the list, so a thread that finds the number at once must
    // wait for the caller. Lock order in this file is session first, then table; no function waits
    // for a session's lock while it holds the table's.
    MutexLock(&session->lock);
    MutexLock(&g_tableLock);
    if (!g_sessions)
        g_sessions = ListNew(100);
    const int number = g_sessions ? ListAdd(g_sessions, session) : -1;
    if (number < 0)
    {
        if (g_sessions && ListIsEmpty(g_sessions))
        {
            ListDestroy(g_sessions, nullptr, nullptr);
            g_sessions = nullptr;
        }
        MutexUnlock(&g_tableLock);
        MutexUnlock(&session->lock);
        ListDestroy(session->queries, nullptr, nullptr);
        ReleaseRecord(session);
        return -10001;
    }
    session->number = number;
    session->users = 1;
    MutexUnlock(&g_tableLock);
    *out = session;
    return 0;
}

void FreeSession(NucleusSession* session)
{
    if (!session)
        return;
    MutexLock(&g_tableLock);
    if (!session->closed && g_sessions)
    {
        ListRemove(g_sessions, session->number, nullptr, nullptr);
        if (ListIsEmpty(g_sessions))
        {
            ListDestroy(g_sessions, nullptr, nullptr);
            g_sessions = nullptr;
        }
    }
    // Threads already queued on the session's lock test this mark when they wake; removal from the
    // list stops new ones from finding the record.
    session->closed = 1;
    MutexUnlock(&g_tableLock);
    FreeAllQueries(session);
    ListDestroy(session->queries, nullptr, nullptr);
    session->queries = nullptr;
    closeConnection(session);
    MutexUnlock(&session->lock);
    // Comes after the unlock, since the last user destroys the mutex.
    DropUser(session);
}

namespace
{
int Lock(int handle, NucleusSession** out, bool interrupt)
{
    *out = nullptr;
    MutexLock(&g_tableLock);
    auto* session = g_sessions ? static_cast<NucleusSession*>(ListFind(g_sessions, handle)) : nullptr;
    if (session)
    {
        // Counted before the table's lock is let go; otherwise FreeSession in another thread could
        // free the record before this call reaches its lock.
        ++session->users;
        // The table's lock serialises the logouts' marks on the record.
        if (interrupt)
            beginInterrupt(session);
    }
    MutexUnlock(&g_tableLock);
    if (!session)
        return 0;
    // The record stays alive while this call counts among its users.
    MutexLock(&session->lock);
    MutexLock(&g_tableLock);
    if (interrupt)
        endInterrupt(session);
    const bool gone = session->closed != 0;
    MutexUnlock(&g_tableLock);
    if (gone)
    {
        MutexUnlock(&session->lock);
        DropUser(session);
        return 0;
    }
    *out = session;
    return 1;
}
} // namespace

int LockSession(int handle, NucleusSession** out)
{
    return Lock(handle, out, false);
}

int LockSessionForLogout(int handle, NucleusSession** out)
{
    return Lock(handle, out, true);
}

void UnlockSession(NucleusSession* session)
{
    if (!session)
        return;
    MutexUnlock(&session->lock);
    DropUser(session);
}

int LogoutsWaiting(int handle)
{
    // Holding the table's lock keeps a found record alive, as FreeSession needs that lock to take
    // it out.
    MutexLock(&g_tableLock);
    auto* session = g_sessions ? static_cast<NucleusSession*>(ListFind(g_sessions, handle)) : nullptr;
    const int logouts = session ? __atomic_load_n(&session->interrupts, __ATOMIC_SEQ_CST) : 0;
    MutexUnlock(&g_tableLock);
    return logouts;
}

int SessionCount()
{
    int count = 0;
    MutexLock(&g_tableLock);
    for (NumberedListEntry* entry = g_sessions ? g_sessions->head : nullptr; entry; entry = entry->next)
        ++count;
    MutexUnlock(&g_tableLock);
    return count;
}
} // namespace sand
