// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ABrowseDoc, empty until its subsystem fills it in.
#include "ABrowseDoc.h"

IMPLEMENT_DYNCREATE(ABrowseDoc, CDocument)
