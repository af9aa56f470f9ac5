// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CRecyclingPool (see CRecyclingPool.h).
#include "core/CRecyclingPool.h"

#include <new>

CRecyclingPool::~CRecyclingPool()
{
    for (std::size_t i = 0; i < kClasses; ++i)
        while (FreeBlock* pBlock = m_free[i])
        {
            m_free[i] = pBlock->pNext;
            ::operator delete(pBlock);
        }
}

void* CRecyclingPool::Allocate(std::size_t nBytes)
{
    const std::size_t nClass = classOf(nBytes);
    if (nClass < kClasses)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (FreeBlock* pBlock = m_free[nClass])
        {
            m_free[nClass] = pBlock->pNext;
            m_nKept -= (nClass + 1) * kStep;
            return pBlock;
        }
    }
    // Every block of a class has the class's full size, so that any freed one serves any request.
    return ::operator new(nClass < kClasses ? (nClass + 1) * kStep : nBytes);
}

void CRecyclingPool::Free(void* p, std::size_t nBytes) noexcept
{
    if (p == nullptr)
        return;
    const std::size_t nClass = classOf(nBytes);
    if (nClass < kClasses)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const std::size_t nBlock = (nClass + 1) * kStep;
        if (m_nKept + nBlock <= m_nKeepBytes)
        {
            auto* pBlock = static_cast<FreeBlock*>(p);
            pBlock->pNext = m_free[nClass];
            m_free[nClass] = pBlock;
            m_nKept += nBlock;
            return;
        }
    }
    ::operator delete(p);
}

std::size_t CRecyclingPool::KeptBytes() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_nKept;
}
