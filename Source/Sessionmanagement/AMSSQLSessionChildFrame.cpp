// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLSessionChildFrame, empty until its subsystem fills it in.
#include "Sessionmanagement/AMSSQLSessionChildFrame.h"

IMPLEMENT_DYNCREATE(AMSSQLSessionChildFrame, CMDIChildWnd)
