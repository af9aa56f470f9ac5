// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the variables of one scope, looked up by name without regard to letter case.
#include "basic/c_name_table.h"

// Keeps the variables of one scope in an array searched from front to back, of which the first
// m_nUsed entries are in use. Lookups go through Find, which notes the position of a match for its
// caller; SetValue and Declare first make room, then take an entry and fill it. Adding, declaring,
// clearing or moving entries raises the generation counter, so positions cached elsewhere can be
// checked again.
c_name_table::c_name_table() : m_entries(kGrowthStep) {}

int c_name_table::Find(const char* pszName)
{
    for (int32_t nIndex = 0; nIndex < m_nUsed; ++nIndex)
        if (BasicString::CompareNoCase(m_entries[static_cast<size_t>(nIndex)].GetName(), pszName) == 0)
        {
            m_nLastMatch = nIndex;
            return 1;
        }
    // Position 0 is also a real position, so only the return value tells a miss.
    m_nLastMatch = 0;
    return 0;
}

int c_name_table::GetValue(const char* pszName, BasicVariant& value)
{
    if (m_nUsed == 0 || !Find(pszName))
        return 0;
    value.Assign(m_entries[static_cast<size_t>(m_nLastMatch)]);
    return 1;
}

void c_name_table::MakeRoom()
{
    if (m_nUsed == GetCapacity())
    {
        m_entries.resize(m_entries.size() + kGrowthStep);
        Changed();
    }
}

// Relies on a free entry for a new name, so callers run MakeRoom first; there is no bounds check
// here.
int32_t c_name_table::Take(const char* pszName)
{
    int32_t nIndex = 0;
    if (Find(pszName))
        nIndex = m_nLastMatch;
    else
    {
        // A spare entry may hold what an earlier variable left in it.
        nIndex = m_nUsed++;
        m_entries[static_cast<size_t>(nIndex)] = BasicVariant();
        Changed();
    }
    m_entries[static_cast<size_t>(nIndex)].SetName(pszName);
    return nIndex;
}

void c_name_table::SetValue(const char* pszName, const BasicVariant& value)
{
    MakeRoom();
    m_entries[static_cast<size_t>(Take(pszName))].Assign(value);
}

void c_name_table::Declare(const char* pszName, int32_t nType)
{
    MakeRoom();
    BasicVariant empty;
    if (nType == BasicVariant::kString)
        empty.SetString("");
    else if (nType == BasicVariant::kFloating)
        empty.SetFloating(0.0);
    else
        nType = BasicVariant::kInteger;
    empty.SetFixedType(static_cast<BasicVariant::Type>(nType));
    BasicVariant& variable = m_entries[static_cast<size_t>(Take(pszName))];
    // The assignment below replaces the whole entry, name included, so the name is copied over
    // first.
    empty.SetName(variable.GetName());
    variable = empty;
    Changed();
}

int32_t c_name_table::FindOrCreatePosition(const char* pszName)
{
    if (!Find(pszName))
    {
        SetValue(pszName, BasicVariant(0));
        // A new variable sits behind all earlier ones.
        return m_nUsed - 1;
    }
    return m_nLastMatch;
}

BasicVariant& c_name_table::FindOrCreate(const char* pszName)
{
    return m_entries[static_cast<size_t>(FindOrCreatePosition(pszName))];
}

BasicVariant& c_name_table::GetAt(int32_t nIndex)
{
    if (nIndex >= m_nUsed)
        nIndex = m_nUsed - 1;
    // Reached with an empty table too, where m_nUsed - 1 is -1.
    if (nIndex < 0)
        nIndex = 0;
    return m_entries[static_cast<size_t>(nIndex)];
}

void c_name_table::Clear()
{
    // Assigning keeps each entry's text buffer for its next use.
    for (BasicVariant& entry : m_entries)
        entry = BasicVariant();
    m_nUsed = 0;
    Changed();
}
