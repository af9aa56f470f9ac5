// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlCheckTableDoc, empty until its subsystem fills it in.
#include "AMySql/AMySqlCheckTableDoc.h"

IMPLEMENT_DYNCREATE(AMySqlCheckTableDoc, CDocument)
