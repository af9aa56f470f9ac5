// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLDBAToolBoxChildFrame, empty until its subsystem fills it in.
#include "DBAToolBox/AMSSQLDBAToolBoxChildFrame.h"

IMPLEMENT_DYNCREATE(AMSSQLDBAToolBoxChildFrame, CMDIChildWnd)
