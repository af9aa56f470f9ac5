// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: extension libraries named in the configuration ("xchus", then "xtrace"). Each is
// loaded once at the library's first call, gets a block with the previous extension's entry
// points and a table of the API functions, and from then on its hooks run around every request.
//
// Init block handed to SandExtensionInit: thirteen pointer-sized words, zero-filled: 0, 1 zero;
//   2 the previous extension's module handle; 3-6 its Init, Destroy, Entry and Exit; 7
//   EngApiCommand, 8 EngApiDescribeColumns, 9 EngApiFetch, 10 EngApiQend, 11 EngApiCommit,
//   12 EngApiRollback.
#pragma once

#include "EngApi.h"
#include "QueryValues.h"

#include <cstdint>

namespace sand
{
typedef int (*SandExtensionInitFn)(uintptr_t* block);
typedef int (*SandExtensionHookFn)(ENGAPICA* context, QueryValues* record);

constexpr int kInitBlockWords = 13;

// What is installed; every member is null until an extension provides it.
struct InstalledExtension
{
    void* module;
    SandExtensionInitFn init;
    void* destroy;
    SandExtensionHookFn entry;
    SandExtensionHookFn exit;
};

// The process-wide installed state; only read once the library has been initialised.
InstalledExtension* Extensions();
// Loads the library at path (a ".dll" ending is cut off) and installs what it provides. 1, or 0
// when refused (the reason goes to the API trace).
int LoadExtension(const char* path);
// Forgets the installed hooks without unloading anything (for tests that start over).
void ForgetExtensions();
} // namespace sand
