// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleUniqueKeyChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleUniqueKeyChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleUniqueKeyChildFrame, CMDIChildWnd)
