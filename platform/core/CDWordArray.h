// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CDWordArray, an array of DWORD values.
#pragma once

#include "core/CArray.h"

extern template class CArray<DWORD, DWORD>;

class CDWordArray : public CArray<DWORD, DWORD>
{
    DECLARE_DYNCREATE(CDWordArray)
public:
    CDWordArray() = default;
};
