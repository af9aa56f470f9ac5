// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLProcedureDoc, empty until its subsystem fills it in.
#include "Dialogs/MSSQLDialogs/AMSSQLProcedureDoc.h"

IMPLEMENT_DYNCREATE(AMSSQLProcedureDoc, CDocument)
