// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLSessionDoc, empty until its subsystem fills it in.
#include "Sessionmanagement/AMSSQLSessionDoc.h"

IMPLEMENT_DYNCREATE(AMSSQLSessionDoc, CDocument)
