// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell, test-only: a function CTarvikApp::OpenForm calls with the document template
// before the form's opener runs, so a test sees what the form finds when it is made; FALSE from it
// keeps the form closed (OpenForm then answers FALSE). An empty function (the default) removes it.
#pragma once

#include "core/WinTypes.h"

#include <functional>

void SetFormOpenHookForTest(std::function<BOOL(int nTemplate)> hook);
