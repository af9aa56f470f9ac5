// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlUserChildFrame, empty until its subsystem fills it in.
#include "Dialogs/MySqlDialogs/AMySqlUserChildFrame.h"

IMPLEMENT_DYNCREATE(AMySqlUserChildFrame, CMDIChildWnd)
