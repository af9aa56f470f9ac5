// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NorqGate: the NORQ driver library: ANORQConnection and ANORQCursor over ODBC.
// The library needs no start-up of its own: the platform core it shares with the program is
// ready when it is loaded, and its only exports are its two classes.
#include "core/PlatformCore.h"
