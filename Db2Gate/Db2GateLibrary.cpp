// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Db2Gate: the DB2 driver library: ADB2Connection and ADB2Cursor over the DB2 Call Level Interface.
// The library's classes and exports are added here as they are built.
#include "core/PlatformCore.h"
