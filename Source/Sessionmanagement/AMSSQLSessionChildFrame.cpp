// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: AMSSQLSessionChildFrame (see AMSSQLSessionChildFrame.h).
#include "Sessionmanagement/AMSSQLSessionChildFrame.h"

IMPLEMENT_DYNCREATE(AMSSQLSessionChildFrame, AChildFrm)
