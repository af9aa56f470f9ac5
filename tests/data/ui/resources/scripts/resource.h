// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test resources: the ids of the test menu and accelerator table, included by main.rc.
#pragma once

#define IDR_TEST_MAIN 400
#define ID_TEST_RUN 32800
