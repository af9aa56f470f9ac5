// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLDatabaseDoc, empty until its subsystem fills it in.
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseDoc.h"

IMPLEMENT_DYNCREATE(AMSSQLDatabaseDoc, CDocument)
