// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: hooks that only tests use, gathered in one header so that a reader sees every
// way a test can steer the platform. Production code never calls anything declared here.
#pragma once

#include "core/WinTypes.h"

// ---- Clock ------------------------------------------------------------------------------------
// The wall clock (GetSystemTime, GetLocalTime, CTime::GetCurrentTime,
// COleDateTime::GetCurrentTime) and the tick count (GetTickCount, GetTickCount64) all read one
// clock. A test either fixes it or shifts the real clock; the hooks are process-wide and
// thread-safe. Each test that sets the clock resets it at its end (AfxResetTestClock).

// Fixes the clock: the wall clock reads wallMsUtc (milliseconds since 1970-01-01 00:00 UTC) and
// the tick count reads tickMs until the next hook call or Sleep (see Sleep in core/WinTime.h).
void AfxSetTestClock(LONGLONG wallMsUtc, ULONGLONG tickMs = 0);
// Lets the real clock run, shifted by wallOffsetMs on the wall clock and tickOffsetMs on the tick.
void AfxSetTestClockOffset(LONGLONG wallOffsetMs, LONGLONG tickOffsetMs = 0);
// Moves the wall clock and the tick count forward by ms (fixed clock or offset alike).
void AfxAdvanceTestClock(LONGLONG ms);
// Back to the real clock.
void AfxResetTestClock();
