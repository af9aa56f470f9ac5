// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: ASSERT, VERIFY and TRACE as the program's code uses them, and the soft assert
// that window code uses to log and recover instead of crashing in front of the user.
#pragma once

#include "core/WinTypes.h"
#include "core/StringFormat.h"

// Reports a failed assertion (file and line) on standard error and to the assertion hook, if
// one is installed (tests install one that fails the running test). Never aborts by itself.
void AfxAssertFailedLine(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression);

// Hook called for every failed assertion; nullptr removes it. Returns the previous hook.
typedef void (*AFX_ASSERT_HOOK)(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression);
AFX_ASSERT_HOOK AfxSetAssertHook(AFX_ASSERT_HOOK hook);

// Debug output: written to standard error when the environment variable TARVIK_DEBUG_OUTPUT is
// set, dropped otherwise. Takes printf-style formats with CString arguments.
void AfxTraceText(LPCSTR lpszText);
bool AfxTraceEnabled();
template <typename... Args> inline void AfxTrace(LPCSTR lpszFormat, const Args&... args)
{
    if (AfxTraceEnabled())
        AfxTraceText(AfxFormatString(lpszFormat, args...).c_str());
}

#define ASSERT(f) ((f) ? (void)0 : AfxAssertFailedLine(__FILE__, __LINE__, #f))
#define VERIFY(f) ASSERT(f)
#define ASSERT_VALID(p) ASSERT((p) != nullptr)
#define ASSERT_KINDOF(cls, p) ASSERT((p)->IsKindOf(RUNTIME_CLASS(cls)))
#define TRACE(...) AfxTrace(__VA_ARGS__)
#define TRACE0(sz) AfxTrace("%s", sz)
#define TRACE1(sz, p1) AfxTrace(sz, p1)
#define TRACE2(sz, p1, p2) AfxTrace(sz, p1, p2)
#define TRACE3(sz, p1, p2, p3) AfxTrace(sz, p1, p2, p3)

// Soft assert: when cond is false, reports file and line and runs action (return, break ...).
#define SOFT_ASSERT(cond, action)                                                                            \
    if (cond)                                                                                                \
    {                                                                                                        \
    }                                                                                                        \
    else                                                                                                     \
    {                                                                                                        \
        AfxAssertFailedLine(__FILE__, __LINE__, #cond);                                                      \
        action;                                                                                              \
    }                                                                                                        \
    do                                                                                                       \
    {                                                                                                        \
    } while (0)
