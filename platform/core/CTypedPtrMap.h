// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CTypedPtrMap<BASE_CLASS, KEY, VALUE>, a map with typed pointer values (and, over
// CMapPtrToPtr, typed pointer keys) over one of the named maps (CMapStringToOb, CMapPtrToPtr ...).
#pragma once

#include "core/CollectionHelpers.h"
#include "core/Diagnostics.h"
#include "core/Position.h"
#include "core/WinTypes.h"

// Stores the pointers in the base map (which it is, and can be passed as). Every value stored
// through this class is checked to keep its address as a base pointer (see
// AfxIsSameAddressAsBase), because operator[] hands out the stored base pointer as a VALUE&. The
// map never deletes the objects.
template <class BASE_CLASS, class KEY, class VALUE> class CTypedPtrMap : public BASE_CLASS
{
    typedef typename BASE_CLASS::BASE_KEY BaseKey;
    typedef typename BASE_CLASS::BASE_ARG_KEY BaseArgKey;
    typedef typename BASE_CLASS::BASE_VALUE BaseValue;

public:
    explicit CTypedPtrMap(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    BOOL Lookup(BaseArgKey key, VALUE& rValue) const
    {
        BaseValue value;
        if (!BASE_CLASS::Lookup(key, value))
            return FALSE;
        rValue = static_cast<VALUE>(value);
        return TRUE;
    }
    VALUE& operator[](BaseArgKey key) { return reinterpret_cast<VALUE&>(BASE_CLASS::operator[](key)); }
    void SetAt(KEY key, VALUE newValue) { BASE_CLASS::SetAt(key, Checked(newValue)); }
    BOOL RemoveKey(KEY key) { return BASE_CLASS::RemoveKey(key); }
    void GetNextAssoc(POSITION& rPosition, KEY& rKey, VALUE& rValue) const
    {
        BaseKey key;
        BaseValue value;
        BASE_CLASS::GetNextAssoc(rPosition, key, value);
        rKey = static_cast<KEY>(key);
        rValue = static_cast<VALUE>(value);
    }

private:
    static BaseValue Checked(VALUE ptr)
    {
        ASSERT((AfxIsSameAddressAsBase<BaseValue, VALUE>(ptr)));
        return ptr;
    }
};
