// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatafileChildFrame, empty until its subsystem fills it in.
#include "AOracle/AOracleDatafileChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleDatafileChildFrame, CMDIChildWnd)
