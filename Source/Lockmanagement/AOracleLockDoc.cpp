// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleLockDoc, empty until its subsystem fills it in.
#include "Lockmanagement/AOracleLockDoc.h"

IMPLEMENT_DYNCREATE(AOracleLockDoc, CDocument)
