// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AObjectFinderChildFrame, empty until its subsystem fills it in.
#include "ObjectFinder/AObjectFinderChildFrame.h"

IMPLEMENT_DYNCREATE(AObjectFinderChildFrame, CMDIChildWnd)
