// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_window_link, how the terminal and the form of the dialog statement hold their
// window: the provider that made it (BasicWindowProvider), the window itself, and the carrying of
// their operations to the window's thread. Without a provider, or when no window could be made,
// operations run on the calling thread. When the provider can no longer carry (its thread has
// gone) the window is given up and never touched again.
#pragma once

#include "basic/windows/BasicWindowProvider.h"

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

template <class Window> class c_window_link
{
public:
    c_window_link() = default;
    c_window_link(const c_window_link&) = delete;
    c_window_link& operator=(const c_window_link&) = delete;
    ~c_window_link() { Reset(nullptr, {}); }

    // Drops the window on its thread and, with a provider, makes a new one there with make.
    using Maker = std::function<std::unique_ptr<Window>(BasicWindowProvider&)>;
    void Reset(BasicWindowProvider* pProvider, const Maker& make)
    {
        if (m_pWindow && !(m_pProvider && !m_bLost && m_pProvider->Carry([this] { m_pWindow.reset(); })))
            (void)m_pWindow.release();
        m_pProvider = pProvider;
        m_bLost = false;
        if (pProvider && make)
            pProvider->Carry([this, pProvider, &make] { m_pWindow = make(*pProvider); });
    }
    // The window while it may be used; null while headless.
    Window* Get() const { return m_bLost ? nullptr : m_pWindow.get(); }
    // Runs fn on the window's thread, or here while there is no window.
    void Run(const std::function<void()>& fn) const
    {
        if (m_pProvider && m_pWindow && !m_bLost)
        {
            if (m_pProvider->Carry(fn))
                return;
            m_bLost = true;
        }
        fn();
    }

private:
    BasicWindowProvider* m_pProvider = nullptr;
    std::unique_ptr<Window> m_pWindow;
    mutable std::atomic<bool> m_bLost{false}; // the user-interface thread has gone
};
