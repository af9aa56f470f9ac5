// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlSessionDoc, empty until its subsystem fills it in.
#include "Sessionmanagement/AMySqlSessionDoc.h"

IMPLEMENT_DYNCREATE(AMySqlSessionDoc, CDocument)
