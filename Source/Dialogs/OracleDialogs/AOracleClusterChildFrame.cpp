// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleClusterChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleClusterChildFrame, CMDIChildWnd)
