// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumThreadChildFrame, empty until its subsystem fills it in.
#include "KnowledgeBase/AForumThreadChildFrame.h"

IMPLEMENT_DYNCREATE(AForumThreadChildFrame, CMDIChildWnd)
