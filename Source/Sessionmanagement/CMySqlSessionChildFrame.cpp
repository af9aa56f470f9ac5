// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: CMySqlSessionChildFrame (see CMySqlSessionChildFrame.h).
#include "Sessionmanagement/CMySqlSessionChildFrame.h"

IMPLEMENT_DYNCREATE(CMySqlSessionChildFrame, AChildFrm)
