// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ADocument, empty until its subsystem fills it in.
#include "ADocument.h"

IMPLEMENT_DYNCREATE(ADocument, CDocument)
