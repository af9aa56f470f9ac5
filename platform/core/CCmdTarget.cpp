// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CCmdTarget.
#include "core/CCmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
