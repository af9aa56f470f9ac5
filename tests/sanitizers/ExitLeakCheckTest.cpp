// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The leak check at the end of a sanitizer build's test program, with threads still running that
// keep memory only in the thread storage of a module loaded at run time (as the Firebird client's
// and its engine's threads do). The check itself is the test: the program's exit status fails the
// case when LeakSanitizer stops on the threads' storage ("Tracer caught signal 11") or reports the
// blocks those threads still hold.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
using HoldFunction = void* (*)(void*);

// Far more threads than needed for one of their storage blocks to lie where the sanitizer's
// runtime once misread it (one in ten or so under its allocator).
const int kThreads = 256;

struct Gate
{
    std::mutex lock;
    std::condition_variable changed;
    int nHolding = 0;
    int nHeldRight = 0;
};

// Lives to the end of the process: the threads wait on it while the program exits.
Gate& TheGate()
{
    static Gate* gate = new Gate;
    return *gate;
}

// A new block, kept in the module's thread storage only (this frame is gone when the thread waits).
[[gnu::noinline]] bool HoldNewBlock(HoldFunction hold)
{
    void* p = new char[64];
    return hold(p) == p && hold(nullptr) == p;
}

void HoldAndWait(HoldFunction hold)
{
    const bool right = HoldNewBlock(hold);
    Gate& gate = TheGate();
    std::unique_lock<std::mutex> guard(gate.lock);
    ++gate.nHolding;
    gate.nHeldRight += right ? 1 : 0;
    gate.changed.notify_all();
    gate.changed.wait(guard, [] { return false; });
}
} // namespace

TEST(SanitizerSetup, ExitLeakCheckReadsThreadStorageOfLoadedModules)
{
    void* module = dlopen(TARVIK_DYNAMIC_TLS_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto hold = reinterpret_cast<HoldFunction>(dlsym(module, "TarvikHoldInThreadStorage"));
    ASSERT_NE(hold, nullptr) << dlerror();
    for (int i = 0; i < kThreads; ++i)
        std::thread(HoldAndWait, hold).detach();
    Gate& gate = TheGate();
    std::unique_lock<std::mutex> guard(gate.lock);
    gate.changed.wait(guard, [&gate] { return gate.nHolding == kThreads; });
    EXPECT_EQ(gate.nHeldRight, kThreads);
    // The module stays loaded and the threads keep waiting: the leak check at exit meets them.
}
