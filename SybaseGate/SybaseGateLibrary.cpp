// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SybaseGate: the Sybase driver library: ASybaseConnection and ASybaseCursor over DB-Library.
// The library's classes and exports are added here as they are built.
#include "core/PlatformCore.h"
