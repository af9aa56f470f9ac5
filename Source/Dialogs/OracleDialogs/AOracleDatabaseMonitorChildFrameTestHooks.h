// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes, test-only: the period in milliseconds that the database monitor's frames start
// their refresh timer 1077 with, in place of the chosen refresh period (which the frame still
// reports and divides by); 0 (the default) removes it. A benchmark runs many passes with it.
#pragma once

#include "core/WinTypes.h"

void SetDatabaseMonitorTimerPeriodForTest(UINT nMilliseconds);
