// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CRecyclingPool, memory for objects made and removed by the thousand (the nodes of
// a work tree): a freed block is kept by its size class (16-byte steps up to kLargest bytes) and
// serves the next request of that class, so a folder listed again takes the memory of the nodes
// it removed instead of the heap's (no allocator walk, no page faults on memory the heap gave
// back). At most the bound's worth of blocks is kept; larger blocks and those beyond the bound go
// straight to the heap. Safe on every thread (one lock).
#pragma once

#include <cstddef>
#include <mutex>

class CRecyclingPool
{
public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 4096;

    explicit CRecyclingPool(std::size_t nKeepBytes) : m_nKeepBytes(nKeepBytes) {}
    ~CRecyclingPool(); // the kept blocks go back to the heap
    CRecyclingPool(const CRecyclingPool&) = delete;
    CRecyclingPool& operator=(const CRecyclingPool&) = delete;

    // A block of at least nBytes (throws std::bad_alloc as operator new does).
    void* Allocate(std::size_t nBytes);
    // p must come from Allocate with the same nBytes (or be null).
    void Free(void* p, std::size_t nBytes) noexcept;
    // The bytes kept for reuse.
    std::size_t KeptBytes() const;

private:
    struct FreeBlock
    {
        FreeBlock* pNext;
    };
    static constexpr std::size_t kClasses = kLargest / kStep;
    // The class of a size (0 for 1..16 bytes), kClasses when it is too large to keep.
    static std::size_t classOf(std::size_t nBytes)
    {
        return nBytes == 0 ? 0 : nBytes > kLargest ? kClasses : (nBytes - 1) / kStep;
    }

    mutable std::mutex m_lock;
    FreeBlock* m_free[kClasses] = {};
    std::size_t m_nKept = 0;
    const std::size_t m_nKeepBytes;
};
