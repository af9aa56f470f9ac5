// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMapWordToOb, a map from WORD values to CObject pointers. It never deletes the objects.
#pragma once

#include "core/CMap.h"

extern template class CMap<WORD, WORD, CObject*, CObject*>;

class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*>
{
    DECLARE_DYNCREATE(CMapWordToOb)
public:
    explicit CMapWordToOb(INT_PTR nBlockSize = 10) : CMap<WORD, WORD, CObject*, CObject*>(nBlockSize) {}
};
