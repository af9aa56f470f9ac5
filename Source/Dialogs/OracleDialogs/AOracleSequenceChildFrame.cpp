// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleSequenceChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleSequenceChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleSequenceChildFrame, CMDIChildWnd)
