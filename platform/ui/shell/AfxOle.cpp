// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: AfxOleInit and its test hook.
#include "ui/AfxOle.h"

#include "ui/OleInterfaces.h"
#include "ui/OleTestHooks.h"

#include <mutex>
#include <utility>

namespace
{
std::mutex hookMutex;
AFX_OLEINIT_HOOK oleInitHook;
} // namespace

AFX_OLEINIT_HOOK AfxSetOleInitHook(AFX_OLEINIT_HOOK hook)
{
    std::lock_guard<std::mutex> lock(hookMutex);
    return std::exchange(oleInitHook, std::move(hook));
}

BOOL AfxOleInit()
{
    AFX_OLEINIT_HOOK hook;
    {
        std::lock_guard<std::mutex> lock(hookMutex);
        hook = oleInitHook;
    }
    if (hook)
        return hook();
    // S_FALSE (started before) is a success as well.
    return SUCCEEDED(OleInitialize(nullptr)) ? TRUE : FALSE;
}
