// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the checked memory-block tracker through which the InterBase connection
// and cursor allocate their client buffers (descriptor areas and value buffers). Every block is
// filled with 0xCC when it is made and again before it is freed, so that a read of stale or
// unwritten client memory shows; the tracker lists the live blocks. Thread-safe.
#pragma once

#include "core/WinTypes.h"

#include <cstddef>

// Allocates a block of nSize bytes filled with 0xCC, lists it and stores it in *ppBlock; FALSE
// (and *ppBlock null) when no memory was available, for the block or for its list entry.
BOOL BlockAlloc(void** ppBlock, size_t nSize);
// Fills a listed block with 0xCC over its size, removes it from the list and frees it; null is
// ignored. An address the tracker does not list as a block's start (one inside a block, or one
// never handed out) frees nothing and is reported as a program error (ASSERT: file and line).
void BlockFree(void* pBlock);
// BlockFree, then sets the pointer to null.
void BlockRelease(void** ppBlock);
// The number of live blocks (for tests and leak checks).
size_t BlockCount();
