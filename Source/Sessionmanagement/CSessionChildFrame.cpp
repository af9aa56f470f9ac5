// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CSessionChildFrame, empty until its subsystem fills it in.
#include "Sessionmanagement/CSessionChildFrame.h"

IMPLEMENT_DYNCREATE(CSessionChildFrame, CMDIChildWnd)
