// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Db2Gate: the DB2 driver library: ADB2Connection and ADB2Cursor over the DB2 Call Level Interface.
// The library needs no start-up of its own: the platform core it shares with the program is
// ready when it is loaded, and its only exports are its two classes.
#include "core/PlatformCore.h"
