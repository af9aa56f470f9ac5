// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: allocation and fatal errors of the generated scanners (see GrammarRuntime.h).
#include "Grammars/GrammarRuntime.h"
#include "Grammars/GrammarRunBlocks.h"
#include "Grammars/GrammarTestHooks.h"

#include <atomic>
#include <cstdlib>

namespace
{
std::atomic<size_t> g_nAllocationLimit{0};

bool overLimit(size_t nBytes)
{
    const size_t nLimit = g_nAllocationLimit.load();
    return nLimit != 0 && nBytes > nLimit;
}
} // namespace

void SetGrammarAllocationLimit(size_t nBytes)
{
    g_nAllocationLimit = nBytes;
}

void* GrammarAlloc(size_t nBytes)
{
    void* p = overLimit(nBytes) ? nullptr : std::malloc(nBytes);
    if (GrammarRunBlocks* pRun = GrammarRunBlocks::Current())
        pRun->Taken(p);
    return p;
}

void* GrammarRealloc(void* p, size_t nBytes)
{
    void* pGrown = overLimit(nBytes) ? nullptr : std::realloc(p, nBytes);
    // The scanner puts the result in place of its only pointer to the old block and then stops:
    // a block that could not grow is freed here, or it would be lost.
    GrammarRunBlocks* pRun = GrammarRunBlocks::Current();
    if (pRun && (pGrown || p))
    {
        pRun->Given(p);
        pRun->Taken(pGrown);
    }
    if (!pGrown)
        std::free(p);
    return pGrown;
}

void GrammarFree(void* p)
{
    if (GrammarRunBlocks* pRun = GrammarRunBlocks::Current())
        pRun->Given(p);
    std::free(p);
}

void GrammarFatalError(const char* pszMessage)
{
    throw GrammarScannerFailure{CString(pszMessage)};
}
