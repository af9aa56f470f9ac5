// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlIndexChildFrame, empty until its subsystem fills it in.
#include "AMySql/AMySqlIndexChildFrame.h"

IMPLEMENT_DYNCREATE(AMySqlIndexChildFrame, CMDIChildWnd)
