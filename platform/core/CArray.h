// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CArray<TYPE, ARG_TYPE>, the growable array template behind CStringArray,
// CObArray, CDWordArray ... and the program's own array types. Used throughout the program.
#pragma once

#include "core/CMemoryException.h"
#include "core/CNotSupportedException.h"
#include "core/CObject.h"
#include "core/Diagnostics.h"
#include "core/WinTypes.h"

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

// Elements are real objects: SetSize constructs the new ones (value-initialised, so numbers and
// pointers start at zero) and destroys the ones it drops; RemoveAt and InsertAt move elements
// with their own move operations. Storage grows geometrically, so Add is amortised O(1).
//
// Faults of the caller: an index outside 0..GetUpperBound() for an element access ASSERTs and
// then throws CNotSupportedException, so nothing is read or written outside the storage; a
// RemoveAt, SetSize or InsertAt with impossible arguments ASSERTs and changes nothing. Running
// out of memory throws CMemoryException and leaves the array as it was.
//
// An argument may refer to an element of the same array (a.Add(a[0]), a.InsertAt(0, a[2]),
// a.Append(a)): it is copied before the storage moves.
template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject
{
public:
    typedef TYPE BASE_TYPE;
    typedef ARG_TYPE BASE_ARG_TYPE;

    CArray() = default;
    CArray(const CArray& src) : CObject() { Copy(src); }
    CArray& operator=(const CArray& src)
    {
        Copy(src);
        return *this;
    }
    ~CArray() override { RemoveAll(); }

    // ---- Size ----
    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    INT_PTR GetUpperBound() const { return m_nSize - 1; }
    // Makes the array nNewSize long: new elements are value-initialised, dropped ones destroyed.
    // nGrowBy >= 0 sets the least number of elements the storage grows by (0: the default).
    // SetSize(0) also frees the storage.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);
    // Frees the storage beyond the current size.
    void FreeExtra();
    void RemoveAll() { SetSize(0); }

    // ---- Element access ----
    const TYPE& GetAt(INT_PTR nIndex) const { return m_pData[CheckedIndex(nIndex)]; }
    TYPE& GetAt(INT_PTR nIndex) { return m_pData[CheckedIndex(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_pData[CheckedIndex(nIndex)] = newElement; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return m_pData[CheckedIndex(nIndex)]; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_pData[CheckedIndex(nIndex)]; }
    const TYPE& operator[](INT_PTR nIndex) const { return m_pData[CheckedIndex(nIndex)]; }
    TYPE& operator[](INT_PTR nIndex) { return m_pData[CheckedIndex(nIndex)]; }
    // The elements in order, GetSize() of them; nullptr while the array has no storage. Valid
    // until the array grows or shrinks.
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    // ---- Growing and shrinking ----
    // Sets element nIndex, first growing the array to nIndex + 1 elements when it is shorter.
    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement);
    // Appends newElement; returns its index.
    INT_PTR Add(ARG_TYPE newElement);
    // Appends the elements of src (which may be this array); returns the index of the first.
    INT_PTR Append(const CArray& src);
    // Makes this array a copy of src.
    void Copy(const CArray& src);
    // Inserts nCount copies of newElement before nIndex; past the end the array first grows to
    // nIndex elements.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1);
    // Inserts the elements of pNewArray (which may be this array) before nStartIndex.
    void InsertAt(INT_PTR nStartIndex, CArray* pNewArray);
    // Removes nCount elements from nIndex on; later elements move down.
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);

private:
    INT_PTR CheckedIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nSize) [[unlikely]]
        {
            ASSERT(nIndex >= 0 && nIndex < m_nSize);
            AfxThrowNotSupportedException();
        }
        return nIndex;
    }
    // Capacity for at least nNeeded elements: geometric growth, at least m_nGrowBy more.
    INT_PTR GrownCapacity(INT_PTR nNeeded) const
    {
        const INT_PTR step = std::max<INT_PTR>({m_nGrowBy, m_nMaxSize / 2, 4});
        return std::max(nNeeded, m_nMaxSize + step);
    }
    // Makes room for nCount elements at nIndex (growing the array to nIndex first when shorter);
    // the elements in the room are left to be assigned.
    void MakeGap(INT_PTR nIndex, INT_PTR nCount);
    // Inserts the elements of src, which is not this array, before nStartIndex.
    void InsertElements(INT_PTR nStartIndex, const CArray& src);
    static TYPE* Allocate(INT_PTR n);
    static void Deallocate(TYPE* p, INT_PTR n)
    {
        if (p)
            std::allocator<TYPE>().deallocate(p, static_cast<size_t>(n));
    }
    // Moves the elements into new storage of nNewMax elements. pNewData, when given, is storage
    // of nNewMax elements the caller already allocated.
    void Relocate(INT_PTR nNewMax, TYPE* pNewData = nullptr);

    TYPE* m_pData = nullptr;
    INT_PTR m_nSize = 0;    // constructed elements
    INT_PTR m_nMaxSize = 0; // allocated elements
    INT_PTR m_nGrowBy = 0;  // least growth step the caller asked for; 0: default
};

template <class TYPE, class ARG_TYPE> TYPE* CArray<TYPE, ARG_TYPE>::Allocate(INT_PTR n)
{
    try
    {
        return std::allocator<TYPE>().allocate(static_cast<size_t>(n));
    }
    catch (const std::bad_alloc&)
    {
    }
    catch (const std::length_error&)
    {
    }
    AfxThrowMemoryException();
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::Relocate(INT_PTR nNewMax, TYPE* pNewData)
{
    TYPE* pNew = pNewData ? pNewData : Allocate(nNewMax);
    try
    {
        if constexpr (std::is_nothrow_move_constructible_v<TYPE>)
            std::uninitialized_move(m_pData, m_pData + m_nSize, pNew);
        else
            std::uninitialized_copy(m_pData, m_pData + m_nSize, pNew);
    }
    catch (...)
    {
        if (!pNewData)
            Deallocate(pNew, nNewMax);
        throw;
    }
    std::destroy(m_pData, m_pData + m_nSize);
    Deallocate(m_pData, m_nMaxSize);
    m_pData = pNew;
    m_nMaxSize = nNewMax;
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy)
{
    if (nGrowBy >= 0)
        m_nGrowBy = nGrowBy;
    if (nNewSize < 0)
    {
        ASSERT(nNewSize >= 0);
        return;
    }
    if (nNewSize == 0)
    {
        std::destroy(m_pData, m_pData + m_nSize);
        Deallocate(m_pData, m_nMaxSize);
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
        return;
    }
    if (nNewSize <= m_nSize)
    {
        std::destroy(m_pData + nNewSize, m_pData + m_nSize);
        m_nSize = nNewSize;
        return;
    }
    if (nNewSize > m_nMaxSize)
        Relocate(m_nMaxSize == 0 ? std::max(nNewSize, m_nGrowBy) : GrownCapacity(nNewSize));
    std::uninitialized_value_construct(m_pData + m_nSize, m_pData + nNewSize);
    m_nSize = nNewSize;
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::FreeExtra()
{
    if (m_nSize == m_nMaxSize)
        return;
    if (m_nSize == 0)
        SetSize(0);
    else
        Relocate(m_nSize);
}

template <class TYPE, class ARG_TYPE> INT_PTR CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement)
{
    const INT_PTR nIndex = m_nSize;
    if (m_nSize < m_nMaxSize)
    {
        ::new (static_cast<void*>(m_pData + nIndex)) TYPE(newElement);
        ++m_nSize;
        return nIndex;
    }
    // newElement may live in the old storage: build it in the new storage before moving the rest.
    const INT_PTR nNewMax = GrownCapacity(m_nSize + 1);
    TYPE* pNew = Allocate(nNewMax);
    try
    {
        ::new (static_cast<void*>(pNew + nIndex)) TYPE(newElement);
    }
    catch (...)
    {
        Deallocate(pNew, nNewMax);
        throw;
    }
    try
    {
        Relocate(nNewMax, pNew);
    }
    catch (...)
    {
        std::destroy_at(pNew + nIndex);
        Deallocate(pNew, nNewMax);
        throw;
    }
    ++m_nSize;
    return nIndex;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
{
    if (nIndex < 0)
    {
        ASSERT(nIndex >= 0);
        return;
    }
    if (nIndex < m_nSize)
    {
        m_pData[nIndex] = newElement;
        return;
    }
    TYPE element(newElement); // newElement may live in the storage that SetSize moves
    SetSize(nIndex + 1);
    m_pData[nIndex] = std::move(element);
}

template <class TYPE, class ARG_TYPE> INT_PTR CArray<TYPE, ARG_TYPE>::Append(const CArray& src)
{
    const INT_PTR nOldSize = m_nSize;
    const INT_PTR nCount = src.m_nSize; // taken before growing: src may be this array
    SetSize(nOldSize + nCount);
    for (INT_PTR i = 0; i < nCount; ++i)
        m_pData[nOldSize + i] = src.m_pData[i];
    return nOldSize;
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src)
{
    if (this == &src)
        return;
    SetSize(src.m_nSize);
    std::copy(src.m_pData, src.m_pData + src.m_nSize, m_pData);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount)
{
    if (nIndex < 0 || nCount < 0)
    {
        ASSERT(nIndex >= 0 && nCount >= 0);
        return;
    }
    if (nCount == 0)
        return;
    const TYPE element(newElement); // newElement may live in the storage that MakeGap moves
    MakeGap(nIndex, nCount);
    std::fill(m_pData + nIndex, m_pData + nIndex + nCount, element);
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::MakeGap(INT_PTR nIndex, INT_PTR nCount)
{
    const INT_PTR nOldSize = m_nSize;
    if (nIndex >= nOldSize)
        SetSize(nIndex + nCount);
    else
    {
        SetSize(nOldSize + nCount);
        std::move_backward(m_pData + nIndex, m_pData + nOldSize, m_pData + nOldSize + nCount);
    }
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nStartIndex, CArray* pNewArray)
{
    if (!pNewArray || nStartIndex < 0)
    {
        ASSERT(pNewArray != nullptr && nStartIndex >= 0);
        return;
    }
    if (pNewArray == this)
    {
        const CArray copy(*this);
        InsertElements(nStartIndex, copy);
    }
    else
        InsertElements(nStartIndex, *pNewArray);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertElements(INT_PTR nStartIndex, const CArray& src)
{
    const INT_PTR nCount = src.m_nSize;
    if (nCount == 0)
        return;
    MakeGap(nStartIndex, nCount);
    std::copy(src.m_pData, src.m_pData + nCount, m_pData + nStartIndex);
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::RemoveAt(INT_PTR nIndex, INT_PTR nCount)
{
    if (nIndex < 0 || nCount < 0 || nIndex > m_nSize || nCount > m_nSize - nIndex)
    {
        ASSERT(nIndex >= 0 && nCount >= 0 && nIndex <= m_nSize && nCount <= m_nSize - nIndex);
        return;
    }
    if (nCount == 0)
        return;
    std::move(m_pData + nIndex + nCount, m_pData + m_nSize, m_pData + nIndex);
    std::destroy(m_pData + m_nSize - nCount, m_pData + m_nSize);
    m_nSize -= nCount;
}
