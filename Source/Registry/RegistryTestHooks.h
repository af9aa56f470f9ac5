// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Registry layer of the program: hooks that only tests use. Production code never calls them.
#pragma once

#include "core/WinTypes.h"

// Makes ARegistry look for tarvik.ini beside this path instead of beside the running program
// file; nullptr goes back to the program file.
void ARegistrySetProgramFileForTest(LPCTSTR path);
