// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLDBAToolBoxChildFrame, empty until its subsystem fills it in.
#include "AMSSQL/AMSSQLDBAToolBoxChildFrame.h"

IMPLEMENT_DYNCREATE(AMSSQLDBAToolBoxChildFrame, CMDIChildWnd)
