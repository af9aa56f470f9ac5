// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SybaseGate: the Sybase driver library. It has no application object; it exports
// ASybaseConnection and ASybaseCursor whole, and nothing else (the frame's symbols stay hidden).
#include "core/PlatformCore.h"
