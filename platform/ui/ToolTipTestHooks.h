// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the hook through which tests see what a tool-tip control shows, since the tip
// itself is a toolkit popup outside the window tree. Production code never calls it.
#pragma once

#include "core/CString.h"
#include "ui/WinUser.h"

// The text the tool-tip window hToolTip shows now; empty while no tip of it is shown.
CString AfxTestShownToolTipText(HWND hToolTip);
