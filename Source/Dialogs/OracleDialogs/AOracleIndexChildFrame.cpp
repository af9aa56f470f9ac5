// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleIndexChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleIndexChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleIndexChildFrame, CMDIChildWnd)
