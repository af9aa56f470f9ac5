// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AAnalyticDomainChildFrame, empty until its subsystem fills it in.
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainChildFrame.h"

IMPLEMENT_DYNCREATE(AAnalyticDomainChildFrame, CMDIChildWnd)
