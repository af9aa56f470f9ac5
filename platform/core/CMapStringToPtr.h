// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMapStringToPtr, a map from CString (byte-exact, case-sensitive) to untyped pointers. It
// never deletes what they point to.
#pragma once

#include "core/CMap.h"
#include "core/CString.h"

extern template class CMap<CString, LPCTSTR, void*, void*>;

class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*>
{
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    explicit CMapStringToPtr(INT_PTR nBlockSize = 10) : CMap<CString, LPCTSTR, void*, void*>(nBlockSize) {}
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
