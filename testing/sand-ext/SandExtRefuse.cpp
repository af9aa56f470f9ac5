// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test extension of the Sand library (tests only): its entry hook refuses every request with -7.
#include <cstdint>

extern "C" int SandExtensionInit(uintptr_t*)
{
    return 0;
}

extern "C" int SandExtensionEntry(void*, void*)
{
    return -7;
}
