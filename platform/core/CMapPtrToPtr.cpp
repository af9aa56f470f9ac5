// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMapPtrToPtr, with the one instantiation of its template that every deliverable shares.
#include "core/CMapPtrToPtr.h"

template class CMap<void*, void*, void*, void*>;

IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)
