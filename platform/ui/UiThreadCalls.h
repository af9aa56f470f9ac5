// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the user-interface thread as code outside the window layer meets it: whether the
// calling thread is that thread, and a call carried to it from another thread (what SendMessage
// between threads does, without a window), or a call queued there without waiting for it (what
// PostMessage does). Used by the runners of server round trips, whose workers hand their results
// over to the user-interface thread. Any thread.
#pragma once

#include "core/WinTypes.h"

#include <functional>

// TRUE on the user-interface thread (the thread all windows live on); FALSE on every other
// thread, and before there is a user-interface thread.
BOOL AfxIsUiThread();

// Runs fn on the user-interface thread and returns once it has run there. On that thread fn runs
// at once; from another thread the call waits until the user-interface thread runs it, from its
// message loop or from a platform wait (MsgWaitForMultipleObjects and the waits built on it). An
// exception fn throws comes back to the caller. FALSE, without running fn, when there is no
// user-interface thread or it has shut down.
BOOL AfxRunOnUiThread(const std::function<void()>& fn);

// Queues fn to run on the user-interface thread and returns at once, also on that thread itself
// (fn then runs later, never inside this call). Queued calls run in the order they were queued,
// among those AfxRunOnUiThread carries, from the thread's message loop or from a platform wait.
// fn must catch what it throws (an exception that leaves it is reported as a failed assertion).
// FALSE, without queueing fn, when there is no user-interface thread or it has shut down; a call
// still queued when it shuts down is destroyed without running, so what fn holds is released
// either way.
BOOL AfxPostToUiThread(std::function<void()> fn);
