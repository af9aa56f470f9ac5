// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_const_table, the registry of named constants (TRUE, FALSE, pi and the host's
// integer constants). Filled at engine construction and at the host's start-up, never emptied;
// read by the engine's name questions and, later, by the parsers.
#pragma once

#include "basic/BasicVariant.h"

#include <vector>

class c_const_table
{
public:
    // Appends a copy of the value (type, value and name); 0 when a constant of that name exists.
    int Add(const BasicVariant& value);
    // 1 when a constant of that name exists (letter case does not count), remembering its place.
    int Find(const char* pszName);
    // Assigns the named constant to value (BasicVariant::Assign); 0 for an unknown name.
    int Get(const char* pszName, BasicVariant& value);

    int GetCount() const { return static_cast<int>(m_values.size()); }
    // The constant at a position in registration order; null outside the table.
    const BasicVariant* GetAt(int nIndex) const;

private:
    int IndexOf(const char* pszName) const;

    std::vector<BasicVariant> m_values;
    int m_nLastFound = -1; // position of the latest successful search
};
