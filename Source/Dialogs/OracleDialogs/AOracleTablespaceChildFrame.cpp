// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTablespaceChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleTablespaceChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleTablespaceChildFrame, CMDIChildWnd)
