// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: CSessionChildFrame (see CSessionChildFrame.h).
#include "Sessionmanagement/CSessionChildFrame.h"

IMPLEMENT_DYNCREATE(CSessionChildFrame, AChildFrm)
