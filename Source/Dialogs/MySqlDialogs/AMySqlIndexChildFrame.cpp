// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlIndexChildFrame, empty until its subsystem fills it in.
#include "Dialogs/MySqlDialogs/AMySqlIndexChildFrame.h"

IMPLEMENT_DYNCREATE(AMySqlIndexChildFrame, CMDIChildWnd)
