// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: how CGridCtrl's row filter starts a user-defined filter script. The script runs
// the way the work bar's template tree runs adaptor scripts (without its running note) and
// leaves its verdict in the application (CTarvikApp::GetAutofilterResult, set to "keep the row"
// before every run, so a script that gives no answer keeps it); the grid waits while
// CMainFrame::IsAdaptorScriptRunning. The program installs its built-in starter at start-up;
// without one no script is started: a column filter with a script then lets every row pass (the
// trace says so). Tests put a starter of their own in its place.
// User-interface thread.
#pragma once

#include "core/CString.h"

#include <functional>

// Starts the script and returns at once; FALSE when it could not be started.
using AGridFilterScriptStarter = std::function<BOOL(const CString& strScript)>;

// Replaces the starter (an empty function restores the built-in one); returns the one before.
AGridFilterScriptStarter AfxSetGridFilterScriptStarter(AGridFilterScriptStarter starter);
// The program's built-in starter, used while no other is set (an empty function: none).
void AfxSetBuiltInGridFilterScriptStarter(AGridFilterScriptStarter starter);
