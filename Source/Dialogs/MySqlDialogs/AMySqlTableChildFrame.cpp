// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlTableChildFrame, empty until its subsystem fills it in.
#include "Dialogs/MySqlDialogs/AMySqlTableChildFrame.h"

IMPLEMENT_DYNCREATE(AMySqlTableChildFrame, CMDIChildWnd)
