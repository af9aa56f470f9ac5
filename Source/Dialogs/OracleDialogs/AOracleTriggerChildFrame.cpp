// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTriggerChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleTriggerChildFrame, CMDIChildWnd)
