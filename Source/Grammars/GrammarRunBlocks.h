// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: GrammarRunBlocks, the blocks one scanner run takes through GrammarAlloc and
// GrammarRealloc on its thread. A run's driver makes one before its scanner and lets it go after
// the scanner is destroyed: a block still held then is one the scanner lost when a fatal error
// cut it off (a buffer made, its text block refused), and it is freed there. Runs may nest; each
// keeps its own blocks. Not shared between threads.
#pragma once

#include <unordered_set>

class GrammarRunBlocks
{
public:
    GrammarRunBlocks();
    ~GrammarRunBlocks();
    GrammarRunBlocks(const GrammarRunBlocks&) = delete;
    GrammarRunBlocks& operator=(const GrammarRunBlocks&) = delete;

    // The run of this thread that blocks are counted for now; null outside every run.
    static GrammarRunBlocks* Current();
    void Taken(void* p);
    void Given(void* p);

private:
    std::unordered_set<void*> m_blocks;
    GrammarRunBlocks* m_pOuter;
};
