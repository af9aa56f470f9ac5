// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CLockChildFrame, empty until its subsystem fills it in.
#include "Lockmanagement/CLockChildFrame.h"

IMPLEMENT_DYNCREATE(CLockChildFrame, CMDIChildWnd)
