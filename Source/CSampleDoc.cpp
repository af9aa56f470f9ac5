// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CSampleDoc, empty until its subsystem fills it in.
#include "CSampleDoc.h"

IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)
