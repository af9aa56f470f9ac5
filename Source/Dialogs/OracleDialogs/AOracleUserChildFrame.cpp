// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleUserChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleUserChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleUserChildFrame, CMDIChildWnd)
