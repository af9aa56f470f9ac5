// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CMergeChildFrm, empty until its subsystem fills it in.
#include "Merge/CMergeChildFrm.h"

IMPLEMENT_DYNCREATE(CMergeChildFrm, CMDIChildWnd)
