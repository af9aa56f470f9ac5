// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>, the hash map template behind
// CMapStringToPtr, CMapStringToString, CMapPtrToPtr ... and the program's own maps.
#pragma once

#include "core/CMemoryException.h"
#include "core/CObject.h"
#include "core/CollectionHelpers.h"
#include "core/Diagnostics.h"
#include "core/Position.h"
#include "core/WinTypes.h"

#include <new>

// Keys are hashed with HashKey<ARG_KEY> and compared with CompareElements, so CString keys are
// byte-exact and case-sensitive. The hash table starts at 17 buckets (or what InitHashTable
// asks for) and grows as entries are added, so lookups stay O(1) in large maps.
//
// A walk (GetStartPosition, GetNextAssoc) visits the entries in the order they were added.
// GetNextAssoc moves the POSITION on before returning, so the entry it has just returned may be
// removed (or changed) during the walk; entries added during the walk are visited at its end.
// A map of pointers never deletes what they point to.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap : public CObject
{
public:
    typedef KEY BASE_KEY;
    typedef ARG_KEY BASE_ARG_KEY;
    typedef VALUE BASE_VALUE;
    typedef ARG_VALUE BASE_ARG_VALUE;

    // One entry, as PLookup and PGetFirstAssoc/PGetNextAssoc hand it out.
    class CPair
    {
    public:
        const KEY key;
        VALUE value;

    protected:
        explicit CPair(ARG_KEY keyval) : key(keyval), value() {}
    };

    // nBlockSize is accepted for compatibility; entries are allocated one by one.
    explicit CMap(INT_PTR nBlockSize = 10) {}
    CMap(const CMap& src) : CObject() { CopyEntries(src); }
    CMap& operator=(const CMap& src)
    {
        if (this != &src)
        {
            RemoveAll();
            CopyEntries(src);
        }
        return *this;
    }
    ~CMap() override { RemoveAll(); }

    // ---- Size ----
    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // ---- Lookup and change ----
    // TRUE and rValue set when key is present; FALSE and rValue untouched when not.
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const;
    // The entry of key, nullptr when absent.
    const CPair* PLookup(ARG_KEY key) const { return FindAssoc(key, HashKey<ARG_KEY>(key)); }
    CPair* PLookup(ARG_KEY key) { return FindAssoc(key, HashKey<ARG_KEY>(key)); }
    // The value of key, added value-initialised when key is absent.
    VALUE& operator[](ARG_KEY key);
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    // Removes key's entry; FALSE when there was none.
    BOOL RemoveKey(ARG_KEY key);
    void RemoveAll();

    // ---- Walking ----
    // BEFORE_START_POSITION, or NULL when the map is empty.
    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    // Returns the entry at rNextPosition and moves it to the next entry, NULL after the last.
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;
    const CPair* PGetFirstAssoc() const { return m_pFirst; }
    CPair* PGetFirstAssoc() { return m_pFirst; }
    const CPair* PGetNextAssoc(const CPair* pAssoc) const { return NextOf(pAssoc); }
    CPair* PGetNextAssoc(const CPair* pAssoc) { return NextOf(pAssoc); }

    // ---- Hash table ----
    UINT GetHashTableSize() const { return m_nHashTableSize; }
    // Sets the number of buckets (a prime a little above the expected count is a good choice).
    // Entries already in the map are kept.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);

private:
    class CAssoc : public CPair
    {
    public:
        CAssoc(ARG_KEY keyval, UINT hash) : CPair(keyval), nHashValue(hash) {}
        CAssoc* pNextInBucket = nullptr;
        CAssoc* pPrev = nullptr; // order of addition, for walks
        CAssoc* pNext = nullptr;
        UINT nHashValue; // full hash of the key
    };

    CAssoc* FindAssoc(ARG_KEY key, UINT nHash) const;
    static CAssoc* NextOf(const CPair* pAssoc)
    {
        return pAssoc ? static_cast<const CAssoc*>(pAssoc)->pNext : nullptr;
    }
    // Puts every entry into a new table of nHashSize buckets.
    void Rehash(UINT nHashSize);
    void CopyEntries(const CMap& src);

    CAssoc** m_pHashTable = nullptr; // nullptr until the first entry
    UINT m_nHashTableSize = 17;
    INT_PTR m_nCount = 0;
    CAssoc* m_pFirst = nullptr; // first and last added
    CAssoc* m_pLast = nullptr;
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FindAssoc(ARG_KEY key, UINT nHash) const
{
    if (!m_pHashTable)
        return nullptr;
    for (CAssoc* p = m_pHashTable[nHash % m_nHashTableSize]; p; p = p->pNextInBucket)
        if (p->nHashValue == nHash && CompareElements(&p->key, &key))
            return p;
    return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(ARG_KEY key, VALUE& rValue) const
{
    const CAssoc* p = FindAssoc(key, HashKey<ARG_KEY>(key));
    if (!p)
        return FALSE;
    rValue = p->value;
    return TRUE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator[](ARG_KEY key)
{
    const UINT nHash = HashKey<ARG_KEY>(key);
    if (CAssoc* p = FindAssoc(key, nHash))
        return p->value;
    if (!m_pHashTable || static_cast<UINT_PTR>(m_nCount) >= 2 * static_cast<UINT_PTR>(m_nHashTableSize))
        Rehash(m_pHashTable ? 2 * m_nHashTableSize + 1 : m_nHashTableSize);
    CAssoc* p = nullptr;
    try
    {
        p = new CAssoc(key, nHash);
    }
    catch (const std::bad_alloc&)
    {
        AfxThrowMemoryException();
    }
    CAssoc*& bucket = m_pHashTable[nHash % m_nHashTableSize];
    p->pNextInBucket = bucket;
    bucket = p;
    p->pPrev = m_pLast;
    if (m_pLast)
        m_pLast->pNext = p;
    else
        m_pFirst = p;
    m_pLast = p;
    ++m_nCount;
    return p->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveKey(ARG_KEY key)
{
    if (!m_pHashTable)
        return FALSE;
    const UINT nHash = HashKey<ARG_KEY>(key);
    for (CAssoc** ppLink = &m_pHashTable[nHash % m_nHashTableSize]; *ppLink;
         ppLink = &(*ppLink)->pNextInBucket)
    {
        CAssoc* p = *ppLink;
        if (p->nHashValue != nHash || !CompareElements(&p->key, &key))
            continue;
        *ppLink = p->pNextInBucket;
        (p->pPrev ? p->pPrev->pNext : m_pFirst) = p->pNext;
        (p->pNext ? p->pNext->pPrev : m_pLast) = p->pPrev;
        --m_nCount;
        delete p;
        return TRUE;
    }
    return FALSE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAll()
{
    for (CAssoc* p = m_pFirst; p;)
    {
        CAssoc* pNext = p->pNext;
        delete p;
        p = pNext;
    }
    delete[] m_pHashTable;
    m_pHashTable = nullptr;
    m_pFirst = m_pLast = nullptr;
    m_nCount = 0;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey,
                                                        VALUE& rValue) const
{
    CAssoc* p = rNextPosition == BEFORE_START_POSITION ? m_pFirst : reinterpret_cast<CAssoc*>(rNextPosition);
    if (!p)
    {
        ASSERT(p != nullptr);
        rNextPosition = nullptr;
        return;
    }
    rNextPosition = reinterpret_cast<POSITION>(p->pNext);
    rKey = p->key;
    rValue = p->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::InitHashTable(UINT hashSize, BOOL bAllocNow)
{
    if (hashSize == 0)
    {
        ASSERT(hashSize > 0);
        return;
    }
    if (m_pHashTable || bAllocNow)
        Rehash(hashSize);
    else
        m_nHashTableSize = hashSize;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Rehash(UINT nHashSize)
{
    CAssoc** pTable = nullptr;
    try
    {
        pTable = new CAssoc*[nHashSize]();
    }
    catch (const std::bad_alloc&)
    {
        AfxThrowMemoryException();
    }
    for (CAssoc* p = m_pFirst; p; p = p->pNext)
    {
        CAssoc*& bucket = pTable[p->nHashValue % nHashSize];
        p->pNextInBucket = bucket;
        bucket = p;
    }
    delete[] m_pHashTable;
    m_pHashTable = pTable;
    m_nHashTableSize = nHashSize;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CopyEntries(const CMap& src)
{
    for (const CAssoc* p = src.m_pFirst; p; p = p->pNext)
        (*this)[p->key] = p->value;
}
