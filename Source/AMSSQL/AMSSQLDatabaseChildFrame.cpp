// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLDatabaseChildFrame, empty until its subsystem fills it in.
#include "AMSSQL/AMSSQLDatabaseChildFrame.h"

IMPLEMENT_DYNCREATE(AMSSQLDatabaseChildFrame, CMDIChildWnd)
