// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySQLDBAToolBoxChildFrame, empty until its subsystem fills it in.
#include "DBAToolBox/AMySQLDBAToolBoxChildFrame.h"

IMPLEMENT_DYNCREATE(AMySQLDBAToolBoxChildFrame, CMDIChildWnd)
