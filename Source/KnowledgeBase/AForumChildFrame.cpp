// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumChildFrame, empty until its subsystem fills it in.
#include "KnowledgeBase/AForumChildFrame.h"

IMPLEMENT_DYNCREATE(AForumChildFrame, CMDIChildWnd)
