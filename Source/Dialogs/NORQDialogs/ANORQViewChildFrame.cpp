// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ANORQViewChildFrame, empty until its subsystem fills it in.
#include "Dialogs/NORQDialogs/ANORQViewChildFrame.h"

IMPLEMENT_DYNCREATE(ANORQViewChildFrame, CMDIChildWnd)
