// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_pass_state, the running state of one for or do statement in one call level:
// kept by the call stack per level and statement, so the loops of different calls of a routine
// (recursion) never share it, and dropped with the level.
#pragma once

#include "basic/BasicVariant.h"

#include <cstdint>

struct c_pass_state
{
    BasicVariant limit;      // for: the limit, evaluated when the loop starts
    BasicVariant step;       // for: the step, evaluated (or chosen) when the loop starts
    int32_t bFirstPass = 1;  // 1 until the loop has started, and again once it ended by its test
    int32_t bDescending = 0; // for: 1 while a loop counting down runs
};
