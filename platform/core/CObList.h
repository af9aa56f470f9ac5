// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CObList, a doubly linked list of CObject pointers (the base of CTypedPtrList<CObList, T*>).
// Find compares addresses; the list never deletes the objects.
#pragma once

#include "core/CList.h"

extern template class CList<CObject*, CObject*>;

class CObList : public CList<CObject*, CObject*>
{
    DECLARE_DYNCREATE(CObList)
public:
    explicit CObList(INT_PTR nBlockSize = 10) : CList<CObject*, CObject*>(nBlockSize) {}
};
