// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlUsermanagerDoc, empty until its subsystem fills it in.
#include "AMySql/AMySqlUsermanagerDoc.h"

IMPLEMENT_DYNCREATE(AMySqlUsermanagerDoc, CDocument)
