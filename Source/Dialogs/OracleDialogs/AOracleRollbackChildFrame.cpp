// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleRollbackChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleRollbackChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleRollbackChildFrame, CMDIChildWnd)
