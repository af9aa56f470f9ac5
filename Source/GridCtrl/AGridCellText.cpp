// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridCellText, a cell's text in place or in a heap block of its own (see
// AGridCellText.h for the layout).
#include "GridCtrl/AGridCellText.h"

#include <cstdlib>
#include <cstring>
#include <new>

AGridCellText::AGridCellText(AGridCellText&& other) noexcept
{
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    std::memset(other.m_bytes, 0, sizeof other.m_bytes);
}

AGridCellText& AGridCellText::operator=(AGridCellText&& other) noexcept
{
    if (this != &other)
    {
        Release();
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        std::memset(other.m_bytes, 0, sizeof other.m_bytes);
    }
    return *this;
}

char* AGridCellText::HeapBlock() const
{
    char* pBlock;
    std::memcpy(&pBlock, m_bytes, sizeof pBlock);
    return pBlock;
}

std::string_view AGridCellText::View() const
{
    if (!IsOnHeap())
        return std::string_view(reinterpret_cast<const char*>(m_bytes), m_bytes[kTagByte]);
    const char* pBlock = HeapBlock();
    std::uint32_t nLength;
    std::memcpy(&nLength, pBlock, sizeof nLength);
    return std::string_view(pBlock + sizeof nLength, nLength);
}

void AGridCellText::Release()
{
    if (IsOnHeap())
        std::free(HeapBlock());
    std::memset(m_bytes, 0, sizeof m_bytes);
}

void AGridCellText::Assign(std::string_view text)
{
    // Up to 4 GB less one byte per cell: a longer value is cut there (no result column holds one).
    if (text.size() > UINT32_MAX - sizeof(std::uint32_t) - 1)
        text = text.substr(0, UINT32_MAX - sizeof(std::uint32_t) - 1);
    if (text.size() <= kInPlace)
    {
        unsigned char bytes[sizeof m_bytes] = {};
        if (!text.empty())
            std::memcpy(bytes, text.data(), text.size()); // before Release: text may be ours
        bytes[kTagByte] = static_cast<unsigned char>(text.size());
        Release();
        std::memcpy(m_bytes, bytes, sizeof m_bytes);
        return;
    }
    const auto nLength = static_cast<std::uint32_t>(text.size());
    auto* pBlock = static_cast<char*>(std::malloc(sizeof nLength + text.size() + 1));
    if (pBlock == nullptr)
        throw std::bad_alloc();
    std::memcpy(pBlock, &nLength, sizeof nLength);
    std::memcpy(pBlock + sizeof nLength, text.data(), text.size());
    pBlock[sizeof nLength + text.size()] = '\0';
    Release();
    std::memcpy(m_bytes, &pBlock, sizeof pBlock);
    m_bytes[kTagByte] = kOnHeap;
}
