// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CMergeDoc, empty until its subsystem fills it in.
#include "Merge/CMergeDoc.h"

IMPLEMENT_DYNCREATE(CMergeDoc, CDocument)
