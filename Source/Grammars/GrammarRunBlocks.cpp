// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: the blocks of one scanner run (see GrammarRunBlocks.h).
#include "Grammars/GrammarRunBlocks.h"

#include <cstdlib>

namespace
{
thread_local GrammarRunBlocks* t_pCurrent = nullptr;
} // namespace

GrammarRunBlocks::GrammarRunBlocks() : m_pOuter(t_pCurrent)
{
    t_pCurrent = this;
}

GrammarRunBlocks::~GrammarRunBlocks()
{
    for (void* p : m_blocks)
        std::free(p);
    t_pCurrent = m_pOuter;
}

GrammarRunBlocks* GrammarRunBlocks::Current()
{
    return t_pCurrent;
}

void GrammarRunBlocks::Taken(void* p)
{
    if (p != nullptr)
        m_blocks.insert(p);
}

void GrammarRunBlocks::Given(void* p)
{
    m_blocks.erase(p);
}
