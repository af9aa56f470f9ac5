// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CList<TYPE, ARG_TYPE>, the doubly linked list template behind CObList,
// CPtrList, CStringList and the program's own lists. Used throughout the program.
#pragma once

#include "core/CMemoryException.h"
#include "core/CNotSupportedException.h"
#include "core/CObject.h"
#include "core/CollectionHelpers.h"
#include "core/Diagnostics.h"
#include "core/Position.h"
#include "core/WinTypes.h"

#include <new>
#include <utility>

// A POSITION is the element's node. It stays valid until that element is removed, whatever else
// is added or removed, so the usual walk that removes as it goes works:
//     POSITION pos = list.GetHeadPosition();
//     while (pos) { POSITION cur = pos; if (Unwanted(list.GetNext(pos))) list.RemoveAt(cur); }
//
// Faults of the caller: reading an empty list's head or tail, or reading through a NULL
// POSITION, ASSERTs and then throws CNotSupportedException; RemoveAt(NULL) ASSERTs and changes
// nothing. Running out of memory throws CMemoryException and leaves the list as it was.
// A list of pointers never deletes what they point to.
template <class TYPE, class ARG_TYPE = const TYPE&> class CList : public CObject
{
protected:
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    typedef TYPE BASE_TYPE;
    typedef ARG_TYPE BASE_ARG_TYPE;

    // nBlockSize is accepted for compatibility; nodes are allocated one by one.
    explicit CList(INT_PTR nBlockSize = 10) {}
    CList(const CList& src) : CObject() { AddTailCopies(src); }
    CList& operator=(const CList& src)
    {
        if (this != &src)
        {
            RemoveAll();
            AddTailCopies(src);
        }
        return *this;
    }
    ~CList() override { RemoveAll(); }

    // ---- Size ----
    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // ---- Head and tail ----
    TYPE& GetHead() { return CheckedNode(m_pNodeHead)->data; }
    const TYPE& GetHead() const { return CheckedNode(m_pNodeHead)->data; }
    TYPE& GetTail() { return CheckedNode(m_pNodeTail)->data; }
    const TYPE& GetTail() const { return CheckedNode(m_pNodeTail)->data; }
    // Removes the first (last) element and returns it.
    TYPE RemoveHead();
    TYPE RemoveTail();
    // Add an element; return its POSITION.
    POSITION AddHead(ARG_TYPE newElement) { return Link(NewNode(newElement), nullptr, m_pNodeHead); }
    POSITION AddTail(ARG_TYPE newElement) { return Link(NewNode(newElement), m_pNodeTail, nullptr); }
    // Add copies of another list's elements (in their order) before the head or after the tail.
    // pNewList may be this list: its elements are then doubled.
    void AddHead(CList* pNewList);
    void AddTail(CList* pNewList);
    void RemoveAll();

    // ---- Walking ----
    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }
    // Return the element at rPosition and move rPosition to the next (previous) one, NULL at the end.
    TYPE& GetNext(POSITION& rPosition) { return Step(rPosition, true); }
    const TYPE& GetNext(POSITION& rPosition) const { return Step(rPosition, true); }
    TYPE& GetPrev(POSITION& rPosition) { return Step(rPosition, false); }
    const TYPE& GetPrev(POSITION& rPosition) const { return Step(rPosition, false); }

    // ---- By POSITION ----
    TYPE& GetAt(POSITION position) { return CheckedNode(ToNode(position))->data; }
    const TYPE& GetAt(POSITION position) const { return CheckedNode(ToNode(position))->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { CheckedNode(ToNode(pos))->data = newElement; }
    // Removes the element at position; every other POSITION stays valid.
    void RemoveAt(POSITION position);
    // Insert before (after) position; a NULL position inserts at the head (tail).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

    // ---- Searching ----
    // The first element after startAfter (from the head when NULL) equal to searchValue by
    // CompareElements; NULL when there is none.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const;
    // The POSITION of the nIndex-th element (0 is the head); NULL when out of range.
    POSITION FindIndex(INT_PTR nIndex) const;

private:
    static CNode* ToNode(POSITION position) { return reinterpret_cast<CNode*>(position); }
    static POSITION ToPosition(CNode* pNode) { return reinterpret_cast<POSITION>(pNode); }
    static CNode* CheckedNode(CNode* pNode)
    {
        if (!pNode) [[unlikely]]
        {
            ASSERT(pNode != nullptr);
            AfxThrowNotSupportedException();
        }
        return pNode;
    }
    TYPE& Step(POSITION& rPosition, bool bForward) const
    {
        CNode* pNode = CheckedNode(ToNode(rPosition));
        rPosition = ToPosition(bForward ? pNode->pNext : pNode->pPrev);
        return pNode->data;
    }
    // A node holding TYPE(value), not yet linked.
    template <class ARG> static CNode* NewNode(ARG&& value);
    // Links pNode between pPrev and pNext (either may be NULL at an end); returns its POSITION.
    POSITION Link(CNode* pNode, CNode* pPrev, CNode* pNext);
    // Appends copies of src's elements; src may be this list.
    void AddTailCopies(const CList& src);
    // Unlinks pNode and frees it.
    void Unlink(CNode* pNode);

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    INT_PTR m_nCount = 0;
};

template <class TYPE, class ARG_TYPE>
template <class ARG>
typename CList<TYPE, ARG_TYPE>::CNode* CList<TYPE, ARG_TYPE>::NewNode(ARG&& value)
{
    try
    {
        return new CNode{nullptr, nullptr, TYPE(std::forward<ARG>(value))};
    }
    catch (const std::bad_alloc&)
    {
    }
    AfxThrowMemoryException();
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Link(CNode* pNode, CNode* pPrev, CNode* pNext)
{
    pNode->pPrev = pPrev;
    pNode->pNext = pNext;
    if (pPrev)
        pPrev->pNext = pNode;
    else
        m_pNodeHead = pNode;
    if (pNext)
        pNext->pPrev = pNode;
    else
        m_pNodeTail = pNode;
    ++m_nCount;
    return ToPosition(pNode);
}

template <class TYPE, class ARG_TYPE> void CList<TYPE, ARG_TYPE>::Unlink(CNode* pNode)
{
    if (pNode->pPrev)
        pNode->pPrev->pNext = pNode->pNext;
    else
        m_pNodeHead = pNode->pNext;
    if (pNode->pNext)
        pNode->pNext->pPrev = pNode->pPrev;
    else
        m_pNodeTail = pNode->pPrev;
    --m_nCount;
    delete pNode;
}

template <class TYPE, class ARG_TYPE> TYPE CList<TYPE, ARG_TYPE>::RemoveHead()
{
    CNode* pNode = CheckedNode(m_pNodeHead);
    TYPE element(std::move(pNode->data));
    Unlink(pNode);
    return element;
}

template <class TYPE, class ARG_TYPE> TYPE CList<TYPE, ARG_TYPE>::RemoveTail()
{
    CNode* pNode = CheckedNode(m_pNodeTail);
    TYPE element(std::move(pNode->data));
    Unlink(pNode);
    return element;
}

template <class TYPE, class ARG_TYPE> void CList<TYPE, ARG_TYPE>::AddHead(CList* pNewList)
{
    if (!pNewList)
    {
        ASSERT(pNewList != nullptr);
        return;
    }
    // Counted, not walked to the end: pNewList may be this list and grow while we copy.
    CNode* pNode = pNewList->m_pNodeTail;
    for (INT_PTR n = pNewList->m_nCount; n > 0; --n, pNode = pNode->pPrev)
        Link(NewNode(pNode->data), nullptr, m_pNodeHead);
}

template <class TYPE, class ARG_TYPE> void CList<TYPE, ARG_TYPE>::AddTail(CList* pNewList)
{
    if (!pNewList)
    {
        ASSERT(pNewList != nullptr);
        return;
    }
    AddTailCopies(*pNewList);
}

template <class TYPE, class ARG_TYPE> void CList<TYPE, ARG_TYPE>::AddTailCopies(const CList& src)
{
    // Counted, not walked to the end: src may be this list and grow while we copy.
    const CNode* pNode = src.m_pNodeHead;
    for (INT_PTR n = src.m_nCount; n > 0; --n, pNode = pNode->pNext)
        Link(NewNode(pNode->data), m_pNodeTail, nullptr);
}

template <class TYPE, class ARG_TYPE> void CList<TYPE, ARG_TYPE>::RemoveAll()
{
    CNode* pNode = m_pNodeHead;
    while (pNode)
    {
        CNode* pNext = pNode->pNext;
        delete pNode;
        pNode = pNext;
    }
    m_pNodeHead = m_pNodeTail = nullptr;
    m_nCount = 0;
}

template <class TYPE, class ARG_TYPE> void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
    if (!position)
    {
        ASSERT(position != nullptr);
        return;
    }
    Unlink(ToNode(position));
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement)
{
    if (!position)
        return AddHead(newElement);
    CNode* pOld = ToNode(position);
    return Link(NewNode(newElement), pOld->pPrev, pOld);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement)
{
    if (!position)
        return AddTail(newElement);
    CNode* pOld = ToNode(position);
    return Link(NewNode(newElement), pOld, pOld->pNext);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const
{
    CNode* pNode = startAfter ? ToNode(startAfter)->pNext : m_pNodeHead;
    for (; pNode; pNode = pNode->pNext)
        if (CompareElements(&pNode->data, &searchValue))
            return ToPosition(pNode);
    return nullptr;
}

template <class TYPE, class ARG_TYPE> POSITION CList<TYPE, ARG_TYPE>::FindIndex(INT_PTR nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return nullptr;
    CNode* pNode = m_pNodeHead;
    while (nIndex-- > 0)
        pNode = pNode->pNext;
    return ToPosition(pNode);
}
