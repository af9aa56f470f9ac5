// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMapStringToString, a map from CString to CString; keys are byte-exact and case-sensitive.
#pragma once

#include "core/CMap.h"
#include "core/CString.h"

extern template class CMap<CString, LPCTSTR, CString, LPCTSTR>;

class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR>
{
    DECLARE_DYNCREATE(CMapStringToString)
public:
    explicit CMapStringToString(INT_PTR nBlockSize = 10)
        : CMap<CString, LPCTSTR, CString, LPCTSTR>(nBlockSize)
    {
    }
    // TRUE and rKey pointed at the stored key's text when key is present. The text lives
    // as long as the entry.
    BOOL LookupKey(LPCTSTR key, LPCTSTR& rKey) const
    {
        const CPair* pPair = PLookup(key);
        if (!pPair)
            return FALSE;
        rKey = pPair->key;
        return TRUE;
    }
};
