// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AVelocisUserChildFrame, empty until its subsystem fills it in.
#include "AVelocisUserChildFrame.h"

IMPLEMENT_DYNCREATE(AVelocisUserChildFrame, CMDIChildWnd)
