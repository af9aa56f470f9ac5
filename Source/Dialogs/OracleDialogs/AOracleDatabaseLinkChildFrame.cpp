// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseLinkChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseLinkChildFrame, CMDIChildWnd)
