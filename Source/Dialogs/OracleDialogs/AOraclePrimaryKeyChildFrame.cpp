// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOraclePrimaryKeyChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyChildFrame.h"

IMPLEMENT_DYNCREATE(AOraclePrimaryKeyChildFrame, CMDIChildWnd)
