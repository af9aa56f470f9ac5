// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AVelocisUserChildFrame, empty until its subsystem fills it in.
#include "Dialogs/VelocisDialogs/AVelocisUserChildFrame.h"

IMPLEMENT_DYNCREATE(AVelocisUserChildFrame, CMDIChildWnd)
