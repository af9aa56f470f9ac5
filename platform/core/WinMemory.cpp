// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: global memory blocks (see WinMemory.h).
#include "core/WinMemory.h"

#include "core/WinError.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace
{
// One heap allocation and its bookkeeping. `size` is the count the caller asked for, so a block
// made with 0 bytes reports 0 although one byte is really allocated.
struct Block
{
    unsigned char* data = nullptr;
    SIZE_T size = 0;
    UINT locks = 0;
    UINT flags = 0;
};

// Two indexes over the same blocks: `byHandle` owns the records, `byData` leads back from a start
// address to its handle. They must change together under `lock`, or GlobalHandle would answer for
// memory that is gone.
struct Blocks
{
    std::mutex lock;
    std::unordered_map<HGLOBAL, Block> byHandle;
    std::unordered_map<const void*, HGLOBAL> byData;
    // Handles are numbers rather than addresses: 0x10000 first, then 0x10008. The counter only
    // grows, so a freed number is not handed out again and stays detectable as stale.
    UINT_PTR next = 0x10000;
};

Blocks& blocks()
{
    static Blocks* all = new Blocks; // lives to the end of the process: blocks may outlive statics
    return *all;
}

// The block of a handle under the lock; nullptr with ERROR_INVALID_HANDLE.
Block* find(Blocks& all, HGLOBAL hMem)
{
    // The caller must already hold `all.lock` and keep it while using the returned pointer, since
    // another thread's GlobalFree would destroy the record.
    const auto it = all.byHandle.find(hMem);
    if (it == all.byHandle.end())
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &it->second;
}

// At least one byte, so every block has an address of its own.
unsigned char* allocate(SIZE_T bytes, bool zero)
{
    const SIZE_T n = bytes ? bytes : 1;
    return static_cast<unsigned char*>(zero ? std::calloc(n, 1) : std::malloc(n));
}
} // namespace

HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes)
{
    unsigned char* data = allocate(dwBytes, (uFlags & GMEM_ZEROINIT) != 0);
    if (!data)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Blocks& all = blocks();
    std::lock_guard<std::mutex> guard(all.lock);
    const HGLOBAL handle = reinterpret_cast<HGLOBAL>(all.next);
    all.next += 8;
    all.byHandle[handle] = Block{data, dwBytes, 0, uFlags};
    all.byData[data] = handle;
    return handle;
}

HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags)
{
    Blocks& all = blocks();
    std::lock_guard<std::mutex> guard(all.lock);
    Block* block = find(all, hMem);
    if (!block)
        return nullptr;
    if (uFlags & GMEM_MODIFY)
        return hMem;
    // realloc may move the bytes. On failure it leaves the old memory valid, and neither index has
    // been touched yet.
    void* grown = std::realloc(block->data, dwBytes ? dwBytes : 1);
    if (!grown)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    all.byData.erase(block->data);
    block->data = static_cast<unsigned char*>(grown);
    // Must run while `block->size` still holds the old size: growing from 10 to 16 bytes clears
    // offsets 10 to 15. Shrinking skips it.
    if ((uFlags & GMEM_ZEROINIT) && dwBytes > block->size)
        std::memset(block->data + block->size, 0, dwBytes - block->size);
    block->size = dwBytes;
    all.byData[block->data] = hMem;
    return hMem;
}

LPVOID GlobalLock(HGLOBAL hMem)
{
    Blocks& all = blocks();
    std::lock_guard<std::mutex> guard(all.lock);
    Block* block = find(all, hMem);
    if (!block)
        return nullptr;
    // Stops at 255, the largest count that fits the low byte reported by GlobalFlags.
    if (block->locks < GMEM_LOCKCOUNT)
        ++block->locks;
    return block->data;
}

BOOL GlobalUnlock(HGLOBAL hMem)
{
    Blocks& all = blocks();
    std::lock_guard<std::mutex> guard(all.lock);
    Block* block = find(all, hMem);
    if (!block)
        return FALSE;
    if (block->locks == 0)
    {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    --block->locks;
    SetLastError(NO_ERROR);
    // Going from 2 locks to 1 gives TRUE, from 1 to 0 gives FALSE with NO_ERROR, which tells the
    // last unlock from a failed one.
    return block->locks > 0;
}

SIZE_T GlobalSize(HGLOBAL hMem)
{
    Blocks& all = blocks();
    std::lock_guard<std::mutex> guard(all.lock);
    const Block* block = find(all, hMem);
    return block ? block->size : 0;
}

UINT GlobalFlags(HGLOBAL hMem)
{
    Blocks& all = blocks();
    std::lock_guard<std::mutex> guard(all.lock);
    const Block* block = find(all, hMem);
    return block ? block->locks : GMEM_INVALID_HANDLE;
}

HGLOBAL GlobalFree(HGLOBAL hMem)
{
    if (!hMem)
        return nullptr;
    Blocks& all = blocks();
    std::lock_guard<std::mutex> guard(all.lock);
    Block* block = find(all, hMem);
    if (!block)
        return hMem;
    // The address entry goes first: once freed, the same address may be given to a new block.
    all.byData.erase(block->data);
    std::free(block->data);
    all.byHandle.erase(hMem);
    return nullptr;
}

HGLOBAL GlobalHandle(LPCVOID pMem)
{
    Blocks& all = blocks();
    std::lock_guard<std::mutex> guard(all.lock);
    // Matches the start address exactly; a pointer into the middle of a block is not found.
    const auto it = all.byData.find(pMem);
    if (it == all.byData.end())
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return it->second;
}
