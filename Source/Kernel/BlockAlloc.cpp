// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the memory-block tracker's list of live blocks.
#include "Kernel/BlockAlloc.h"

#include "core/Diagnostics.h"

#include <cstdlib>
#include <iterator>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace
{
struct Block
{
    void* pointer;
    size_t size;
    bool referenced; // the block is in use by its owner
};

std::mutex g_lock;
std::vector<Block> g_blocks;
} // namespace

BOOL BlockAlloc(void** ppBlock, size_t nSize)
{
    if (!ppBlock)
        return FALSE;
    *ppBlock = nullptr;
    void* p = std::malloc(nSize > 0 ? nSize : 1);
    if (!p)
        return FALSE;
    std::memset(p, 0xCC, nSize);
    try
    {
        std::lock_guard<std::mutex> lock(g_lock);
        g_blocks.push_back(Block{p, nSize, true});
    }
    catch (const std::bad_alloc&)
    {
        // An unlisted block could never be freed through the tracker: none is handed out.
        std::free(p);
        return FALSE;
    }
    *ppBlock = p;
    return TRUE;
}

void BlockFree(void* pBlock)
{
    if (!pBlock)
        return;
    size_t size = 0;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        // Newest first: a statement frees its buffers soon after it made them. Only a block's own
        // start is found; an address inside a block, or one never handed out, frees nothing.
        auto it = g_blocks.rbegin();
        while (it != g_blocks.rend() && it->pointer != pBlock)
            ++it;
        if (it == g_blocks.rend())
        {
            ASSERT(!"BlockFree: the block is not listed");
            return;
        }
        size = it->size;
        g_blocks.erase(std::next(it).base());
    }
    std::memset(pBlock, 0xCC, size);
    std::free(pBlock);
}

void BlockRelease(void** ppBlock)
{
    if (!ppBlock)
        return;
    BlockFree(*ppBlock);
    *ppBlock = nullptr;
}

size_t BlockCount()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_blocks.size();
}
