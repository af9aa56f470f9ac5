// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Program windows: AViewTag, a window's container and window kind; everything is inline in the
// header, this file keeps the class's pair complete.
#include "Windows/AViewTag.h"
