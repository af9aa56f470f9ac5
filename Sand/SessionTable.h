// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the process-wide table of logged-in sessions. Handles run from 100 upwards and
// are not reused while the table exists. Login makes and frees sessions here; the request
// executor locks the session of every call. A logout waits for the call holding the session to
// end; a call that waits for a session another thread is logging out wakes to find it gone, and
// the record is freed only once nobody holds or awaits it.
#pragma once

#include "NucleusSession.h"

namespace sand
{
// A zeroed session (socket -1) entered into the table with its query list and mutex, held by
// the caller as LockSession would hold it. 0, or -10001.
int NewSession(NucleusSession** session);
// Ends a session the caller holds: its queries, its place in the table, its socket and buffer;
// the lock is released, and the record is freed once no other call waits for it.
void FreeSession(NucleusSession* session);
// 1 and the session, found and locked; 0 for an unknown handle or a session freed meanwhile.
int LockSession(int handle, NucleusSession** session);
// As LockSession, for a logout: a call that holds the session meanwhile ends first, with its
// full answers. Should an answer not come within the session's time-out, counted from the start
// of this wait, that call stops waiting, closes the link and returns -10106, so the logout does
// not wait for ever.
int LockSessionForLogout(int handle, NucleusSession** session);
void UnlockSession(NucleusSession* session);
// Sessions in the table (for tests).
int SessionCount();
// Logouts from other threads waiting for the session of that handle, 0 for an unknown handle
// (for tests).
int LogoutsWaiting(int handle);
} // namespace sand
