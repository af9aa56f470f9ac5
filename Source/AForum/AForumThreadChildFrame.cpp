// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumThreadChildFrame, empty until its subsystem fills it in.
#include "AForum/AForumThreadChildFrame.h"

IMPLEMENT_DYNCREATE(AForumThreadChildFrame, CMDIChildWnd)
