// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CObArray, an array of CObject pointers (the base of CTypedPtrArray<CObArray, T*>). It never
// deletes the objects.
#pragma once

#include "core/CArray.h"

extern template class CArray<CObject*, CObject*>;

class CObArray : public CArray<CObject*, CObject*>
{
    DECLARE_DYNCREATE(CObArray)
public:
    CObArray() = default;
};
