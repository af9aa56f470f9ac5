// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleExplainPlanChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleExplainPlanChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleExplainPlanChildFrame, CMDIChildWnd)
