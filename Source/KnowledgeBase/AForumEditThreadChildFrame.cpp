// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumEditThreadChildFrame, empty until its subsystem fills it in.
#include "KnowledgeBase/AForumEditThreadChildFrame.h"

IMPLEMENT_DYNCREATE(AForumEditThreadChildFrame, CMDIChildWnd)
