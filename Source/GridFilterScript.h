// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: how CGridCtrl's row filter starts a user-defined filter script. The script runs
// the way the work bar's template tree runs adaptor scripts (without its progress window) and
// leaves its verdict in the application (CTarvikApp::GetAutofilterResult); the grid waits while
// CMainFrame::IsAdaptorScriptRunning. Until a script can hand its verdict back no script is
// started: the starter answers FALSE and a column filter with a script lets every row pass (the
// trace says so); tests put a starter of their own in its place.
// User-interface thread.
#pragma once

#include "core/CString.h"

#include <functional>

// Starts the script and returns at once; FALSE when it could not be started.
using AGridFilterScriptStarter = std::function<BOOL(const CString& strScript)>;

// Replaces the starter (an empty function restores the built-in one); returns the one before.
AGridFilterScriptStarter AfxSetGridFilterScriptStarter(AGridFilterScriptStarter starter);
