// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AModuleChildFrame, empty until its subsystem fills it in.
#include "AModulVisualizing/AModuleChildFrame.h"

IMPLEMENT_DYNCREATE(AModuleChildFrame, CMDIChildWnd)
