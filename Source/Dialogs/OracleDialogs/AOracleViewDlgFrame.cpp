// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleViewDlgFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"

IMPLEMENT_DYNCREATE(AOracleViewDlgFrame, CMDIChildWnd)
