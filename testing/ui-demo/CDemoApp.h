// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration (not a deliverable): CDemoApp, the application object. Options:
// --quit-after-ms N closes the main window after N milliseconds (for unattended runs); the frame
// prints how many frames were painted and how many timer ticks arrived when it goes.
#pragma once

#include "ui/CWinApp.h"

class CDemoApp : public CWinApp
{
public:
    CDemoApp();
    BOOL InitInstance() override;
    int ExitInstance() override;
};
