// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support, test-only: makes the generated scanners' allocations above a size fail, so
// a test can show how a run ends when memory runs out. 0 (the default) sets no limit.
#pragma once

#include <cstddef>

void SetGrammarAllocationLimit(size_t nBytes);
