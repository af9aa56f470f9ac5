// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell, test-only: a function CTarvikApp::OpenForm calls with the document template
// just before the form's opener runs, so a test sees what the form finds when it is made. An
// empty function (the default) removes it.
#pragma once

#include <functional>

void SetFormOpenHookForTest(std::function<void(int nTemplate)> hook);
