// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_sub_table, where the subs and functions of a script start in its text. The
// statement parser's pre-scan fills it (the reader position just after the sub or function
// keyword) before any routine is parsed; the engine empties it when it clears the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class c_sub_table
{
public:
    static constexpr int32_t kGrowthStep = 10;

    struct Entry
    {
        int32_t nPosition; // reader position after the keyword
        int32_t bSub;      // 1 sub, 0 function
    };

    void Push(int32_t nPosition, int32_t bSub);
    int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }
    // The entry at an index from 0 to GetCount() - 1.
    const Entry& GetAt(int32_t nIndex) const { return m_entries[static_cast<size_t>(nIndex)]; }
    // No entries; the room stays.
    void Empty() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
};
