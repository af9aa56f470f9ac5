// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: POSITION, the opaque place of an element in a list or a map, as the program's
// list walks (GetHeadPosition/GetNext) and map walks (GetStartPosition/GetNextAssoc) use it.
#pragma once

// A list's POSITION is its node; a map's is its entry. Callers only compare it with NULL.
typedef struct __POSITION
{
} * POSITION;

// What a map's GetStartPosition returns: "before the first entry", resolved by GetNextAssoc.
#define BEFORE_START_POSITION ((POSITION)-1L)
