// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CTypedPtrList<BASE_CLASS, TYPE>, a list of typed pointers over CObList or
// CPtrList, so that the program's lists of its own objects need no casts.
#pragma once

#include "core/CollectionHelpers.h"
#include "core/Diagnostics.h"
#include "core/Position.h"
#include "core/WinTypes.h"

// Stores the pointers in the base list (which it is, and can be passed as); POSITIONs are the
// base list's. Every pointer stored through this class is checked to keep its address as a base
// pointer (see AfxIsSameAddressAsBase), because the non-const accessors hand out the stored base
// pointer as a TYPE&. Only TYPE can be added. The list never deletes the objects.
template <class BASE_CLASS, class TYPE> class CTypedPtrList : public BASE_CLASS
{
    typedef typename BASE_CLASS::BASE_TYPE BaseType;

public:
    explicit CTypedPtrList(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    TYPE& GetHead() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetHead()); }
    TYPE GetHead() const { return static_cast<TYPE>(BASE_CLASS::GetHead()); }
    TYPE& GetTail() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetTail()); }
    TYPE GetTail() const { return static_cast<TYPE>(BASE_CLASS::GetTail()); }
    TYPE RemoveHead() { return static_cast<TYPE>(BASE_CLASS::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(BASE_CLASS::RemoveTail()); }
    POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(Checked(newElement)); }
    POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(Checked(newElement)); }
    void AddHead(CTypedPtrList* pNewList) { BASE_CLASS::AddHead(pNewList); }
    void AddTail(CTypedPtrList* pNewList) { BASE_CLASS::AddTail(pNewList); }

    TYPE& GetNext(POSITION& rPosition) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetNext(rPosition)); }
    TYPE GetNext(POSITION& rPosition) const { return static_cast<TYPE>(BASE_CLASS::GetNext(rPosition)); }
    TYPE& GetPrev(POSITION& rPosition) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetPrev(rPosition)); }
    TYPE GetPrev(POSITION& rPosition) const { return static_cast<TYPE>(BASE_CLASS::GetPrev(rPosition)); }
    TYPE& GetAt(POSITION position) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetAt(position)); }
    TYPE GetAt(POSITION position) const { return static_cast<TYPE>(BASE_CLASS::GetAt(position)); }
    void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, Checked(newElement)); }
    POSITION InsertBefore(POSITION position, TYPE newElement)
    {
        return BASE_CLASS::InsertBefore(position, Checked(newElement));
    }
    POSITION InsertAfter(POSITION position, TYPE newElement)
    {
        return BASE_CLASS::InsertAfter(position, Checked(newElement));
    }

private:
    static BaseType Checked(TYPE ptr)
    {
        ASSERT((AfxIsSameAddressAsBase<BaseType, TYPE>(ptr)));
        return ptr;
    }
};
