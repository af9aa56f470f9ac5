// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlOptimizeTableDoc, empty until its subsystem fills it in.
#include "AMySql/AMySqlOptimizeTableDoc.h"

IMPLEMENT_DYNCREATE(AMySqlOptimizeTableDoc, CDocument)
