// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorChildFrame, CMDIChildWnd)
