// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleInstanceChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleInstanceChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleInstanceChildFrame, CMDIChildWnd)
