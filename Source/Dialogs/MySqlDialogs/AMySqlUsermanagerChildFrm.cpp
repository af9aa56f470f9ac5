// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlUsermanagerChildFrm, empty until its subsystem fills it in.
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerChildFrm.h"

IMPLEMENT_DYNCREATE(AMySqlUsermanagerChildFrm, CMDIChildWnd)
