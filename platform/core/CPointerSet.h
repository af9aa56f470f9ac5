// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CPointerSet<T>, a set of object addresses in one open-addressed table (linear
// probing, a power-of-two size, no allocation per member): for the handle tables of controls
// that insert and look up tens of thousands of items at a time (a tree's items), where a node
// set allocated per member and divided per lookup. Null is never a member. One thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T> class CPointerSet
{
public:
    bool Contains(const T* p) const
    {
        if (p == nullptr || m_slots.empty())
            return false;
        for (size_t i = slotOf(p);; i = (i + 1) & mask())
        {
            if (m_slots[i] == p)
                return true;
            if (m_slots[i] == nullptr)
                return false;
        }
    }
    // False when p was a member already (or is null).
    bool Insert(T* p)
    {
        if (p == nullptr)
            return false;
        if ((m_nUsed + 1) * 2 > m_slots.size())
            grow();
        size_t nFree = kNone;
        size_t i = slotOf(p);
        for (;; i = (i + 1) & mask())
        {
            if (m_slots[i] == p)
                return false;
            if (m_slots[i] == nullptr)
                break;
            if (m_slots[i] == removed() && nFree == kNone)
                nFree = i;
        }
        if (nFree == kNone)
        {
            nFree = i;
            ++m_nUsed; // an empty slot taken; a removed one was counted already
        }
        m_slots[nFree] = p;
        ++m_nSize;
        return true;
    }
    // False when p was not a member.
    bool Erase(const T* p)
    {
        if (p == nullptr || m_slots.empty())
            return false;
        for (size_t i = slotOf(p);; i = (i + 1) & mask())
        {
            if (m_slots[i] == p)
            {
                m_slots[i] = removed();
                --m_nSize;
                return true;
            }
            if (m_slots[i] == nullptr)
                return false;
        }
    }
    size_t Size() const { return m_nSize; }
    void Clear()
    {
        m_slots.clear();
        m_nSize = m_nUsed = 0;
    }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    static constexpr size_t kFirstSize = 64;
    // The mark of a slot whose member was erased: probing goes on past it.
    static T* removed() { return reinterpret_cast<T*>(static_cast<uintptr_t>(1)); }
    size_t mask() const { return m_slots.size() - 1; }
    size_t slotOf(const T* p) const
    {
        // Fibonacci hashing of the address without its alignment bits; the top bits pick the slot.
        const uint64_t h =
            (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) >> 3) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> (64 - m_nBits));
    }
    // Twice the room for the members (removed marks are dropped), at least kFirstSize slots.
    void grow()
    {
        size_t nSize = kFirstSize;
        while (nSize < (m_nSize + 1) * 4)
            nSize *= 2;
        std::vector<T*> old(nSize, nullptr);
        old.swap(m_slots);
        m_nBits = 0;
        while ((size_t{1} << m_nBits) < nSize)
            ++m_nBits;
        m_nUsed = 0;
        for (T* p : old)
            if (p != nullptr && p != removed())
            {
                size_t i = slotOf(p);
                while (m_slots[i] != nullptr)
                    i = (i + 1) & mask();
                m_slots[i] = p;
                ++m_nUsed;
            }
    }

    std::vector<T*> m_slots; // null: empty; removed(): erased
    size_t m_nSize = 0;      // members
    size_t m_nUsed = 0;      // slots not empty (members and removed marks)
    unsigned m_nBits = 0;    // log2 of the slot count
};
