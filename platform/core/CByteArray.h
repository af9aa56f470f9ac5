// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CByteArray, an array of bytes.
#pragma once

#include "core/CArray.h"

extern template class CArray<BYTE, BYTE>;

class CByteArray : public CArray<BYTE, BYTE>
{
    DECLARE_DYNCREATE(CByteArray)
public:
    CByteArray() = default;
};
