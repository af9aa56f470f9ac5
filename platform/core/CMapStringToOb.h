// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMapStringToOb, a map from CString (byte-exact, case-sensitive) to CObject pointers (the
// base of CTypedPtrMap<CMapStringToOb, CString, T*>). It never deletes the objects.
#pragma once

#include "core/CMap.h"
#include "core/CString.h"

extern template class CMap<CString, LPCTSTR, CObject*, CObject*>;

class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*>
{
    DECLARE_DYNCREATE(CMapStringToOb)
public:
    explicit CMapStringToOb(INT_PTR nBlockSize = 10) : CMap<CString, LPCTSTR, CObject*, CObject*>(nBlockSize)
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
