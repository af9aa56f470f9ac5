// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand: the client library for SAND Nucleus engine servers; exports the DLL_EngApi* functions.
// The library's classes and exports are added here as they are built.
#include "core/PlatformCore.h"
