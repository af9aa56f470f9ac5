// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleJobChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleJobChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleJobChildFrame, CMDIChildWnd)
