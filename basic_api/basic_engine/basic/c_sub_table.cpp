// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the start positions of a script's routines.
#include "basic/c_sub_table.h"

void c_sub_table::Push(int32_t nPosition, int32_t bSub)
{
    if (m_entries.size() == m_entries.capacity())
        m_entries.reserve(m_entries.size() + kGrowthStep);
    m_entries.push_back({nPosition, bSub ? 1 : 0});
}
