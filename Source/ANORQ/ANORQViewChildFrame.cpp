// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ANORQViewChildFrame, empty until its subsystem fills it in.
#include "ANORQ/ANORQViewChildFrame.h"

IMPLEMENT_DYNCREATE(ANORQViewChildFrame, CMDIChildWnd)
