// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CFtpWandererChildFrame, empty until its subsystem fills it in.
#include "Ftp/CFtpWandererChildFrame.h"

IMPLEMENT_DYNCREATE(CFtpWandererChildFrame, CMDIChildWnd)
