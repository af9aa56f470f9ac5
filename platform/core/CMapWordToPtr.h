// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMapWordToPtr, a map from WORD values to untyped pointers. It never deletes what they point
// to.
#pragma once

#include "core/CMap.h"

extern template class CMap<WORD, WORD, void*, void*>;

class CMapWordToPtr : public CMap<WORD, WORD, void*, void*>
{
    DECLARE_DYNAMIC(CMapWordToPtr)
public:
    explicit CMapWordToPtr(INT_PTR nBlockSize = 10) : CMap<WORD, WORD, void*, void*>(nBlockSize) {}
};
