// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CStringArray, an array of CString; the program's most used collection, passed between
// deliverables by pointer and reference.
#pragma once

#include "core/CArray.h"
#include "core/CString.h"

extern template class CArray<CString, const CString&>;

class CStringArray : public CArray<CString, const CString&>
{
    DECLARE_DYNCREATE(CStringArray)
public:
    CStringArray() = default;
};
