// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CUIntArray, with the one instantiation of its template that every deliverable shares.
#include "core/CUIntArray.h"

template class CArray<UINT, UINT>;

IMPLEMENT_DYNAMIC(CUIntArray, CObject)
