// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleProfileChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleProfileChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleProfileChildFrame, CMDIChildWnd)
