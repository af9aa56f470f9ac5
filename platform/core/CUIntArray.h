// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CUIntArray, an array of UINT values.
#pragma once

#include "core/CArray.h"

extern template class CArray<UINT, UINT>;

class CUIntArray : public CArray<UINT, UINT>
{
    DECLARE_DYNAMIC(CUIntArray)
public:
    CUIntArray() = default;
};
