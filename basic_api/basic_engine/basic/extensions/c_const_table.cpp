// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the named-constant registry.
#include "basic/extensions/c_const_table.h"

#include "basic/BasicString.h"

// Keeps the constants in a vector and resolves names by a linear search that ignores letter case
// and gives the first match, or -1 when there is none or the name is null. Add uses the search to
// refuse duplicates; Get goes through Find and then reads the position Find has just stored in
// m_nLastFound.
int c_const_table::IndexOf(const char* pszName) const
{
    if (!pszName)
        return -1;
    for (size_t i = 0; i < m_values.size(); ++i)
    {
        if (BasicString::CompareNoCase(m_values[i].GetName(), pszName) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int c_const_table::Add(const BasicVariant& value)
{
    if (IndexOf(value.GetName()) >= 0)
        return 0;
    BasicVariant copy;
    copy.Assign(value);
    // Searches compare GetName(), so the copy must carry the name before it is stored.
    copy.SetName(value.GetName());
    m_values.push_back(copy);
    return 1;
}

int c_const_table::Find(const char* pszName)
{
    const int nIndex = IndexOf(pszName);
    if (nIndex < 0)
        return 0;
    // Only a hit moves the remembered position; a failed search leaves the earlier one.
    m_nLastFound = nIndex;
    return 1;
}

int c_const_table::Get(const char* pszName, BasicVariant& value)
{
    if (!Find(pszName))
        return 0;
    value.Assign(m_values[static_cast<size_t>(m_nLastFound)]);
    return 1;
}

const BasicVariant* c_const_table::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return &m_values[static_cast<size_t>(nIndex)];
}
