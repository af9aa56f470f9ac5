// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMapPtrToPtr, a map from pointers to pointers, keyed by address. It never deletes what they
// point to.
#pragma once

#include "core/CMap.h"

extern template class CMap<void*, void*, void*, void*>;

class CMapPtrToPtr : public CMap<void*, void*, void*, void*>
{
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    explicit CMapPtrToPtr(INT_PTR nBlockSize = 10) : CMap<void*, void*, void*, void*>(nBlockSize) {}
};
