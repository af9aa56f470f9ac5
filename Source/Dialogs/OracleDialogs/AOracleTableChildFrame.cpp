// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTableChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleTableChildFrame, CMDIChildWnd)
