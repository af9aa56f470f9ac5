// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleCollectionChildFrame, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleCollectionChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleCollectionChildFrame, CMDIChildWnd)
