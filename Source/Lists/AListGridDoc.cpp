// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AListGridDoc, empty until its subsystem fills it in.
#include "Lists/AListGridDoc.h"

IMPLEMENT_DYNCREATE(AListGridDoc, CDocument)
