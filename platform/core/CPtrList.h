// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CPtrList, a doubly linked list of untyped pointers (the base of CTypedPtrList<CPtrList,
// T*>). Find compares addresses; the list never deletes what they point to.
#pragma once

#include "core/CList.h"

extern template class CList<void*, void*>;

class CPtrList : public CList<void*, void*>
{
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(INT_PTR nBlockSize = 10) : CList<void*, void*>(nBlockSize) {}
};
