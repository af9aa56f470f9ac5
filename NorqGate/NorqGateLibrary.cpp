// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NorqGate: the NORQ driver library: ANORQConnection and ANORQCursor over ODBC.
// The library's classes and exports are added here as they are built.
#include "core/PlatformCore.h"
