// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CWordArray, an array of WORD values.
#pragma once

#include "core/CArray.h"

extern template class CArray<WORD, WORD>;

class CWordArray : public CArray<WORD, WORD>
{
    DECLARE_DYNCREATE(CWordArray)
public:
    CWordArray() = default;
};
