// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ANormalChildFrm, empty until its subsystem fills it in.
#include "Frames/ANormalChildFrm.h"

IMPLEMENT_DYNCREATE(ANormalChildFrm, AChildFrm)
