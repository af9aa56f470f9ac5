// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AAnalyticUserChildFrame, empty until its subsystem fills it in.
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserChildFrame.h"

IMPLEMENT_DYNCREATE(AAnalyticUserChildFrame, CMDIChildWnd)
