// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: Journal, the state behind SetWindowsHookEx's journal hooks (WinHook.h).
// UiThread::Deliver hands it every input message before the message is queued; the playback
// driver runs on the user-interface thread's event loop. User-interface thread only.
#pragma once

#include "core/WinTypes.h"

namespace tarvik::ui
{
class Journal
{
public:
    // Called for every message that real input (or the playback) delivers. Reports input
    // messages to a record hook; returns false when the message is to be dropped (real input
    // while a playback runs).
    static bool Filter(const MSG& msg);
    // True while a journal hook of either kind is installed (a fast test for Deliver).
    static bool Active();
};
} // namespace tarvik::ui
