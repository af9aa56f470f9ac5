// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: AfxOleInit, the application's start of the OLE layer. Here that layer is the
// clipboard and drag-and-drop support of OleInterfaces.h, run by the toolkit, so the start only
// marks it as started for the user-interface thread. Called once by the application's start-up.
#pragma once

#include "core/WinTypes.h"

// TRUE when the OLE layer is ready on this thread (also when it was started before). A test can
// make it fail through AfxSetOleInitHook (OleTestHooks.h).
BOOL AfxOleInit();
