// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleClusterChildFrame, empty until its subsystem fills it in.
#include "AOracle/AOracleClusterChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleClusterChildFrame, CMDIChildWnd)
