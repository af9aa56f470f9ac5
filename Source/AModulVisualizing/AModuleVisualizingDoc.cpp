// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AModuleVisualizingDoc, empty until its subsystem fills it in.
#include "AModulVisualizing/AModuleVisualizingDoc.h"

IMPLEMENT_DYNCREATE(AModuleVisualizingDoc, CDocument)
