// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CDirDoc, empty until its subsystem fills it in.
#include "Merge/CDirDoc.h"

IMPLEMENT_DYNCREATE(CDirDoc, CDocument)
