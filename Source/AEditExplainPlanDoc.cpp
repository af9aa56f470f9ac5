// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AEditExplainPlanDoc, empty until its subsystem fills it in.
#include "AEditExplainPlanDoc.h"

IMPLEMENT_DYNCREATE(AEditExplainPlanDoc, CDocument)
