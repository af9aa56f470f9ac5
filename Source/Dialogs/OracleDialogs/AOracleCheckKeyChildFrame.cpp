// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleCheckKeyChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleCheckKeyChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleCheckKeyChildFrame, CMDIChildWnd)
