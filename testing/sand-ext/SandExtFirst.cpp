// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test extension of the Sand library (tests only): the first of two, with an entry hook that
// counts the requests it sees; the tests read the count through SandTestEntryCalls.
#include <atomic>
#include <cstdint>

namespace
{
std::atomic<int> g_entries{0};
}

extern "C" int SandExtensionInit(uintptr_t*)
{
    return 0;
}

extern "C" int SandExtensionEntry(void*, void*)
{
    ++g_entries;
    return 0;
}

extern "C" int SandTestEntryCalls()
{
    return g_entries;
}
