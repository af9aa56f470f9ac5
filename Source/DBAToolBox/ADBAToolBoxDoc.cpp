// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ADBAToolBoxDoc, empty until its subsystem fills it in.
#include "DBAToolBox/ADBAToolBoxDoc.h"

IMPLEMENT_DYNCREATE(ADBAToolBoxDoc, CDocument)
