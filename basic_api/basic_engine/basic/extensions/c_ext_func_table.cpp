// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the extension-function registry.
#include "basic/extensions/c_ext_func_table.h"

#include "basic/BasicString.h"

#include <cstring>

// Registers extension functions in a vector and looks them up by name, ignoring letter case, with
// a linear search that gives -1 for an unknown or null name. Add refuses a name already found, and
// Get copies the entry at the position Find has just stored in m_nLastFound.
int c_ext_func_table::IndexOf(const char* pszName) const
{
    if (!pszName)
        return -1;
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        if (BasicString::CompareNoCase(m_entries[i].szName, pszName) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int c_ext_func_table::Add(int32_t nArgCount, const char* pszName, BasicExtensionProc pProc)
{
    if (!pszName || IndexOf(pszName) >= 0)
        return 0;
    c_ext_func_entry entry;
    entry.nArgCount = nArgCount;
    // At most kMaxNameLength bytes are written into a zero-filled array one byte longer, so a name
    // cut short still ends in a terminator.
    std::strncpy(entry.szName, pszName, BasicVariant::kMaxNameLength);
    entry.pProc = pProc;
    m_entries.push_back(entry);
    return 1;
}

int c_ext_func_table::Find(const char* pszName)
{
    const int nIndex = IndexOf(pszName);
    if (nIndex < 0)
        return 0;
    m_nLastFound = nIndex;
    return 1;
}

int c_ext_func_table::Get(const char* pszName, c_ext_func_entry& entry)
{
    if (!Find(pszName))
        return 0;
    entry = m_entries[static_cast<size_t>(m_nLastFound)];
    return 1;
}

const c_ext_func_entry* c_ext_func_table::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    // Points into the vector: an Add that reallocates it invalidates the pointer.
    return &m_entries[static_cast<size_t>(nIndex)];
}
