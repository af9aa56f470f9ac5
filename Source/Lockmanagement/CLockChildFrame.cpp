// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Lock monitor: CLockChildFrame (see CLockChildFrame.h).
#include "Lockmanagement/CLockChildFrame.h"

IMPLEMENT_DYNCREATE(CLockChildFrame, AChildFrm)
