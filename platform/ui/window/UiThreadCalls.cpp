// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the public face of the user-interface thread's identity and carried calls.
#include "ui/UiThreadCalls.h"

#include "ui/window/UiThread_p.h"

using tarvik::ui::UiThread;

BOOL AfxIsUiThread()
{
    return UiThread::IsUiThread() ? TRUE : FALSE;
}

BOOL AfxRunOnUiThread(const std::function<void()>& fn)
{
    return UiThread::RunOnUiThread(fn) ? TRUE : FALSE;
}

BOOL AfxPostToUiThread(std::function<void()> fn)
{
    return UiThread::PostToUiThread(std::move(fn)) ? TRUE : FALSE;
}
