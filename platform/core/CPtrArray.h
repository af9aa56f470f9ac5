// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CPtrArray, an array of untyped pointers (the base of CTypedPtrArray<CPtrArray, T*>). It
// never deletes what they point to.
#pragma once

#include "core/CArray.h"

extern template class CArray<void*, void*>;

class CPtrArray : public CArray<void*, void*>
{
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray() = default;
};
