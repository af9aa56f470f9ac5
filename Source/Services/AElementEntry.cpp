// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tree host: AElementEntry, the memory of the element list's records.
#include "Services/AElementEntry.h"

#include "core/CRecyclingPool.h"

namespace
{
// Up to 1 MB of removed records kept (some 30,000). Made once and never destroyed, so that records
// freed while the program ends still find it.
CRecyclingPool& EntryPool()
{
    static auto* s_pPool = new CRecyclingPool(1u << 20);
    return *s_pPool;
}
} // namespace

void* AElementEntry::operator new(std::size_t nBytes)
{
    return EntryPool().Allocate(nBytes);
}

void AElementEntry::operator delete(void* p, std::size_t nBytes) noexcept
{
    EntryPool().Free(p, nBytes);
}
