// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CSlabStore<T>, the objects of a control that makes and removes tens of thousands
// at a time (a tree's items), kept in slabs of kSlab: Make hands out a fresh object (a removed
// one's place first, so a list made again reuses warm memory), Release takes it back, and
// Contains tells a live object from any other address without touching it (the handle checks: a
// slab is found by its address, then the place's live mark is read). The slabs go with the store,
// so at most the largest number of objects alive at once is kept. One thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

template <class T> class CSlabStore
{
public:
    static constexpr std::size_t kSlab = 256;

    // A default-made object, live until Release.
    T* Make()
    {
        T* p = nullptr;
        if (!m_free.empty())
        {
            p = m_free.back();
            m_free.pop_back();
        }
        else
        {
            if (m_nFresh == kSlab || m_slabs.empty())
                addSlab();
            p = &m_slabs.back()->objects[m_nFresh++];
        }
        setLive(p, true);
        ++m_nSize;
        return p;
    }
    // p must be live (made here and not released): it is reset and its place taken back.
    void Release(T* p)
    {
        *p = T(); // what it holds goes now, not when the place is taken again
        setLive(p, false);
        m_free.push_back(p);
        --m_nSize;
    }
    // True for a live object of this store; never reads p itself.
    bool Contains(const T* p) const
    {
        const Slab* slab = slabOf(p);
        return slab && slab->live[static_cast<std::size_t>(p - slab->objects)];
    }
    std::size_t Size() const { return m_nSize; }

private:
    struct Slab
    {
        T objects[kSlab];
        bool live[kSlab] = {};
    };

    void addSlab()
    {
        auto slab = std::make_unique<Slab>();
        // The slabs stay ordered by address, so that slabOf finds one by a binary search.
        const auto at =
            std::upper_bound(m_order.begin(), m_order.end(), slab.get(), std::less<const Slab*>());
        m_order.insert(at, slab.get());
        m_slabs.push_back(std::move(slab));
        m_nFresh = 0;
    }
    const Slab* slabOf(const T* p) const
    {
        if (p == nullptr || m_order.empty())
            return nullptr;
        const auto address = reinterpret_cast<std::uintptr_t>(p);
        // The last slab starting at or before p.
        auto it = std::upper_bound(m_order.begin(), m_order.end(), address,
                                   [](std::uintptr_t a, const Slab* s)
                                   { return a < reinterpret_cast<std::uintptr_t>(s->objects); });
        if (it == m_order.begin())
            return nullptr;
        const Slab* slab = *(it - 1);
        const auto first = reinterpret_cast<std::uintptr_t>(slab->objects);
        const std::uintptr_t offset = address - first;
        if (offset >= sizeof(slab->objects) || offset % sizeof(T) != 0)
            return nullptr;
        return slab;
    }
    void setLive(T* p, bool bLive)
    {
        Slab* slab = const_cast<Slab*>(slabOf(p));
        slab->live[static_cast<std::size_t>(p - slab->objects)] = bLive;
    }

    std::vector<std::unique_ptr<Slab>> m_slabs; // in the order made; the last one fills
    std::vector<const Slab*> m_order;           // the same, by address
    std::vector<T*> m_free;                     // released places
    std::size_t m_nFresh = 0;                   // places of the last slab handed out
    std::size_t m_nSize = 0;                    // live objects
};
