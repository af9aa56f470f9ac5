// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleIndexChildFrame, empty until its subsystem fills it in.
#include "AOracle/AOracleIndexChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleIndexChildFrame, CMDIChildWnd)
