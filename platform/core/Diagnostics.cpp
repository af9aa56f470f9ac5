// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: assertion reports and debug output.
#include "core/Diagnostics.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace
{
std::atomic<AFX_ASSERT_HOOK> g_assertHook{nullptr};
}

AFX_ASSERT_HOOK AfxSetAssertHook(AFX_ASSERT_HOOK hook)
{
    return g_assertHook.exchange(hook);
}

void AfxAssertFailedLine(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression)
{
    std::fprintf(stderr, "tarvik: assertion failed at %s:%d: %s\n", lpszFileName ? lpszFileName : "?", nLine,
                 lpszExpression ? lpszExpression : "");
    // Loading the hook once into a local keeps the test and the call on the same pointer, even if
    // another thread removes the hook in between.
    if (AFX_ASSERT_HOOK hook = g_assertHook.load())
        hook(lpszFileName, nLine, lpszExpression);
}

bool AfxTraceEnabled()
{
    // The variable is looked up on the first call only, so later changes have no effect; an empty
    // value also counts as set.
    static const bool enabled = std::getenv("TARVIK_DEBUG_OUTPUT") != nullptr;
    return enabled;
}

void AfxTraceText(LPCSTR lpszText)
{
    if (lpszText)
        std::fputs(lpszText, stderr);
}
