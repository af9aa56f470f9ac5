// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration (not a deliverable): CDemoApp, the application object. Options:
// --quit-after-ticks N closes the main window at the canvas's N-th timer tick once it has painted
// (for unattended runs). The canvas prints "tarvik_ui_demo: running" at its first tick after a
// paint, when the loop runs; the frame prints how many frames were painted and how many timer
// ticks arrived when it goes.
#pragma once

#include "ui/CWinApp.h"

class CDemoApp : public CWinApp
{
public:
    CDemoApp();
    BOOL InitInstance() override;
    int ExitInstance() override;
};
