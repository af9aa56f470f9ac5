// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CMySqlSessionChildFrame, empty until its subsystem fills it in.
#include "Sessionmanagement/CMySqlSessionChildFrame.h"

IMPLEMENT_DYNCREATE(CMySqlSessionChildFrame, CMDIChildWnd)
