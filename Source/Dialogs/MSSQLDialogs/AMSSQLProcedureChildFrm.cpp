// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLProcedureChildFrm, empty until its subsystem fills it in.
#include "Dialogs/MSSQLDialogs/AMSSQLProcedureChildFrm.h"

IMPLEMENT_DYNCREATE(AMSSQLProcedureChildFrm, CMDIChildWnd)
