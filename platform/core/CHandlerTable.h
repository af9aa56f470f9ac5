// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CHandlerTable<HANDLERS>, the guarded table of handlers through which a lower
// layer calls the program above it (AConnectionServices, APreferenceServices): the program
// installs its handlers, any thread reads a copy of them. Constant-initialised, so a table at
// namespace scope can be installed into while other objects are initialised.
#pragma once

#include <mutex>

template <class HANDLERS> class CHandlerTable
{
public:
    constexpr CHandlerTable() = default;

    // Installs the handlers and returns the ones installed before.
    HANDLERS Install(const HANDLERS& handlers)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        HANDLERS previous = m_handlers;
        m_handlers = handlers;
        return previous;
    }
    // A copy of the installed handlers, to call without the lock held.
    HANDLERS Get() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_handlers;
    }

private:
    mutable std::mutex m_lock;
    HANDLERS m_handlers{};
};
