// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CBrowseChildFrame, empty until its subsystem fills it in.
#include "CBrowseChildFrame.h"

IMPLEMENT_DYNCREATE(CBrowseChildFrame, CMDIChildWnd)
