// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleSynonymChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleSynonymChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleSynonymChildFrame, CMDIChildWnd)
