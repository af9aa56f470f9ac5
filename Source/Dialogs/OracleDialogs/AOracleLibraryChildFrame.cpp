// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleLibraryChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleLibraryChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleLibraryChildFrame, CMDIChildWnd)
