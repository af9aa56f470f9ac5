// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlRepairTableDoc, empty until its subsystem fills it in.
#include "AMySql/AMySqlRepairTableDoc.h"

IMPLEMENT_DYNCREATE(AMySqlRepairTableDoc, CDocument)
