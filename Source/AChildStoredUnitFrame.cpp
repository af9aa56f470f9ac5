// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AChildStoredUnitFrame, empty until its subsystem fills it in.
#include "AChildStoredUnitFrame.h"

IMPLEMENT_DYNCREATE(AChildStoredUnitFrame, AChildFrm)
