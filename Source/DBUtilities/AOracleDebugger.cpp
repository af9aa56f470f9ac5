// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle helpers: AOracleDebugger, the session maker (see the header).
#include "DBUtilities/AOracleDebugger.h"

#include <mutex>
#include <utility>

namespace
{
std::mutex& factoryLock()
{
    // A function-local static is made on first use, so SetFactory works even when called while
    // other files' statics are still being built.
    static std::mutex lock;
    return lock;
}
AOracleDebugger::Factory& factory()
{
    static AOracleDebugger::Factory instance;
    return instance;
}
} // namespace

AOracleDebugger::~AOracleDebugger() = default;

AOracleDebugger::Factory AOracleDebugger::SetFactory(Factory maker)
{
    std::lock_guard<std::mutex> lock(factoryLock());
    return std::exchange(factory(), std::move(maker));
}

std::unique_ptr<AOracleDebugger> AOracleDebugger::Create(int nWatchdog)
{
    Factory maker;
    {
        // The factory is copied under the lock and called outside it. The mutex is not recursive,
        // so a maker that called SetFactory or IsAvailable under the lock would deadlock.
        std::lock_guard<std::mutex> lock(factoryLock());
        maker = factory();
    }
    return maker ? maker(nWatchdog) : nullptr;
}

BOOL AOracleDebugger::IsAvailable()
{
    std::lock_guard<std::mutex> lock(factoryLock());
    return factory() ? TRUE : FALSE;
}
