// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: facts about the window toolkit underneath, for the about box and trace lines.
#pragma once

#include "core/CString.h"

// The name and version of the window toolkit the program runs on, e.g. "Qt 6.4.2".
CString AfxGetToolkitVersion();
