// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDBAToolBoxChildFrame, empty until its subsystem fills it in.
#include "DBAToolBox/AOracleDBAToolBoxChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleDBAToolBoxChildFrame, CMDIChildWnd)
