// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CPtrArray, with the one instantiation of its template that every deliverable shares.
#include "core/CPtrArray.h"

template class CArray<void*, void*>;

IMPLEMENT_DYNAMIC(CPtrArray, CObject)
