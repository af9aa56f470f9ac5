// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleForeignKeyChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleForeignKeyChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleForeignKeyChildFrame, CMDIChildWnd)
