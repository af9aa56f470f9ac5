// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CTypedPtrArray<BASE_CLASS, TYPE>, an array of typed pointers over CObArray or
// CPtrArray, so that the program's arrays of its own objects need no casts.
#pragma once

#include "core/CollectionHelpers.h"
#include "core/Diagnostics.h"
#include "core/WinTypes.h"

// Stores the pointers in the base array (which it is, and can be passed as). Every pointer stored
// through this class is checked to keep its address as a base pointer (see AfxIsSameAddressAsBase),
// because ElementAt and operator[] hand out the stored base pointer as a TYPE&. The array never
// deletes the objects.
template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public BASE_CLASS
{
    typedef typename BASE_CLASS::BASE_TYPE BaseType;

public:
    TYPE GetAt(INT_PTR nIndex) const { return static_cast<TYPE>(BASE_CLASS::GetAt(nIndex)); }
    TYPE& ElementAt(INT_PTR nIndex) { return reinterpret_cast<TYPE&>(BASE_CLASS::ElementAt(nIndex)); }
    TYPE operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
    const TYPE* GetData() const { return reinterpret_cast<const TYPE*>(BASE_CLASS::GetData()); }
    TYPE* GetData() { return reinterpret_cast<TYPE*>(BASE_CLASS::GetData()); }

    void SetAt(INT_PTR nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, Checked(ptr)); }
    void SetAtGrow(INT_PTR nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, Checked(newElement)); }
    INT_PTR Add(TYPE newElement) { return BASE_CLASS::Add(Checked(newElement)); }
    INT_PTR Append(const CTypedPtrArray& src) { return BASE_CLASS::Append(src); }
    void Copy(const CTypedPtrArray& src) { BASE_CLASS::Copy(src); }
    void InsertAt(INT_PTR nIndex, TYPE newElement, INT_PTR nCount = 1)
    {
        BASE_CLASS::InsertAt(nIndex, Checked(newElement), nCount);
    }
    void InsertAt(INT_PTR nStartIndex, CTypedPtrArray* pNewArray)
    {
        BASE_CLASS::InsertAt(nStartIndex, pNewArray);
    }

private:
    static BaseType Checked(TYPE ptr)
    {
        ASSERT((AfxIsSameAddressAsBase<BaseType, TYPE>(ptr)));
        return ptr;
    }
};
