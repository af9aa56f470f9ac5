// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CChildFrame, empty until its subsystem fills it in.
#include "CChildFrame.h"

IMPLEMENT_DYNCREATE(CChildFrame, AChildFrm)
