// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CString members that are not inline (see CString.h).
#include "core/CString.h"
