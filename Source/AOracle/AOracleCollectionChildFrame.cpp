// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleCollectionChildFrame, empty until its subsystem fills it in.
#include "AOracle/AOracleCollectionChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleCollectionChildFrame, CMDIChildWnd)
