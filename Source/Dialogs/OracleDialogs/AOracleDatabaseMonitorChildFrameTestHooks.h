// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes, test-only: the period in milliseconds that the database monitor's frames start
// their refresh timer 1077 with, in place of the chosen refresh period (which the frame still
// reports and divides by); 0 (the default) removes it. A benchmark runs many passes with it.
// And how long closing waits for the sampler's thread in place of five seconds (INFINITE: until
// it has ended, so that a test on a loaded machine never sees a thread that was left to itself);
// 0 (the default) removes it.
#pragma once

#include "core/WinTypes.h"

void SetDatabaseMonitorTimerPeriodForTest(UINT nMilliseconds);
void SetDatabaseMonitorCloseWaitForTest(DWORD dwMilliseconds);
