// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLDatabaseChildFrame, empty until its subsystem fills it in.
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseChildFrame.h"

IMPLEMENT_DYNCREATE(AMSSQLDatabaseChildFrame, CMDIChildWnd)
