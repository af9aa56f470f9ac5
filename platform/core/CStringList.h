// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CStringList, a doubly linked list of CString; Find compares byte-exactly.
#pragma once

#include "core/CList.h"
#include "core/CString.h"

extern template class CList<CString, const CString&>;

class CStringList : public CList<CString, const CString&>
{
    DECLARE_DYNCREATE(CStringList)
public:
    explicit CStringList(INT_PTR nBlockSize = 10) : CList<CString, const CString&>(nBlockSize) {}
};
