// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CDirFrame, empty until its subsystem fills it in.
#include "Merge/CDirFrame.h"

IMPLEMENT_DYNCREATE(CDirFrame, CMDIChildWnd)
