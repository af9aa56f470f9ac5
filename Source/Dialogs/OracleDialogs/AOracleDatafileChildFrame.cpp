// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatafileChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleDatafileChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleDatafileChildFrame, CMDIChildWnd)
