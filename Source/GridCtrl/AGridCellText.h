// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridCellText, the text of one grid cell (AGridCell::szText) in 12 bytes. A result
// grid holds millions of short values, so the text keeps no capacity and no allocator header of
// its own while it is short.
//
// Layout (12 bytes, byte-aligned, so that a cell packs without padding):
//   byte 11      0..11: the text is in place; the number is its length in bytes
//                0xFF:  the text is on the heap
//   bytes 0..10  in place: the text's bytes (no terminating zero)
//   bytes 0..7   on the heap: a pointer to a block of [uint32 length][bytes][0], made for this
//                text alone and freed with it
// The bytes are any bytes (UTF-8 text, zeros included); only their count is kept. Not copyable:
// a text belongs to one cell; moving hands the heap block over. No thread rules of its own.
#pragma once

#include "core/CString.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class AGridCellText
{
public:
    // Texts up to this many bytes are kept in place.
    static constexpr std::size_t kInPlace = 11;

    AGridCellText() = default;
    ~AGridCellText() { Release(); }
    AGridCellText(const AGridCellText&) = delete;
    AGridCellText& operator=(const AGridCellText&) = delete;
    AGridCellText(AGridCellText&& other) noexcept;
    AGridCellText& operator=(AGridCellText&& other) noexcept;

    AGridCellText& operator=(const CString& s)
    {
        Assign(s.str());
        return *this;
    }
    // A null pointer is the empty text.
    AGridCellText& operator=(LPCTSTR psz)
    {
        Assign(psz ? std::string_view(psz) : std::string_view());
        return *this;
    }
    // Replaces the text with a copy of the bytes (which may lie in this text itself).
    void Assign(std::string_view text);
    void Empty() { Assign(std::string_view()); }

    // The bytes, valid until the text changes or goes.
    std::string_view View() const;
    int GetLength() const { return static_cast<int>(View().size()); }
    BOOL IsEmpty() const { return m_bytes[kTagByte] == 0; }
    operator CString() const { return CString(View()); }

    bool operator==(LPCTSTR psz) const
    {
        return View() == (psz ? std::string_view(psz) : std::string_view());
    }
    bool operator==(const CString& s) const { return View() == std::string_view(s.str()); }

    // TRUE while the text is on the heap (longer than kInPlace bytes).
    BOOL IsOnHeap() const { return m_bytes[kTagByte] == kOnHeap; }

private:
    static constexpr std::size_t kTagByte = 11;
    static constexpr unsigned char kOnHeap = 0xFF;

    char* HeapBlock() const;
    void Release();

    unsigned char m_bytes[12] = {};
};

static_assert(sizeof(AGridCellText) == 12, "a cell's text takes 12 bytes");
