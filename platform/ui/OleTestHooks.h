// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, for tests: the hook that decides the outcome of AfxOleInit, so that a test can
// follow the start-up of a program whose OLE layer does not start. Only tests install it.
#pragma once

#include "core/WinTypes.h"

#include <functional>

// Called by AfxOleInit in place of starting the layer; its result is AfxOleInit's. An empty
// function removes the hook. Returns the hook installed before.
typedef std::function<BOOL()> AFX_OLEINIT_HOOK;
AFX_OLEINIT_HOOK AfxSetOleInitHook(AFX_OLEINIT_HOOK hook);
