// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_ext_func_table, the registry of extension functions (the built-in functions
// and the host's procedures) with their argument counts. Filled at engine construction and at
// the host's start-up, never emptied.
#pragma once

#include "basic/extensions/c_ext_func_entry.h"

#include <cstdint>
#include <vector>

class c_ext_func_table
{
public:
    // Appends an entry (the name copied with at most 64 characters); 0 when the name exists.
    int Add(int32_t nArgCount, const char* pszName, BasicExtensionProc pProc);
    // 1 when a function of that name exists (letter case does not count).
    int Find(const char* pszName);
    // Copies the named entry; 0 for an unknown name.
    int Get(const char* pszName, c_ext_func_entry& entry);

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The entry at a position in registration order; null outside the table.
    const c_ext_func_entry* GetAt(int nIndex) const;

private:
    int IndexOf(const char* pszName) const;

    std::vector<c_ext_func_entry> m_entries;
    int m_nLastFound = -1; // position of the latest successful search
};
