// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test extension of the Sand library (tests only): the second of two, with an exit hook only. It
// keeps the init block it was given, counts the requests it sees after they ran, and answers
// what SandTestSetExitAnswer set (0 at first).
#include <atomic>
#include <cstdint>

namespace
{
std::atomic<int> g_exits{0};
std::atomic<int> g_answer{0};
uintptr_t g_block[13] = {};
} // namespace

extern "C" int SandExtensionInit(uintptr_t* block)
{
    for (int i = 0; i < 13; ++i)
        g_block[i] = block[i];
    return 0;
}

extern "C" int SandExtensionExit(void*, void*)
{
    ++g_exits;
    return g_answer;
}

extern "C" int SandTestExitCalls()
{
    return g_exits;
}

extern "C" void SandTestSetExitAnswer(int answer)
{
    g_answer = answer;
}

extern "C" uintptr_t SandTestInitWord(int index)
{
    return g_block[index];
}
