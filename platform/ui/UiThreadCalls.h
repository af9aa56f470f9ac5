// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the user-interface thread as code outside the window layer meets it: whether the
// calling thread is that thread, and a call carried to it from another thread (what SendMessage
// between threads does, without a window). Used by the runners of server round trips, whose
// workers hand their results over to the user-interface thread. Any thread.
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
