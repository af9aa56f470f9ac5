// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ANORQSynonymChildFrame, empty until its subsystem fills it in.
#include "Dialogs/NORQDialogs/ANORQSynonymChildFrame.h"

IMPLEMENT_DYNCREATE(ANORQSynonymChildFrame, CMDIChildWnd)
