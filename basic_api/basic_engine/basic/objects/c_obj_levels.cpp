// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: a member path.
#include "basic/objects/c_obj_levels.h"

// Keeps a path's levels in the order they were added; Select stops at the first level that fails,
// and the levels before it stay selected.
void c_obj_levels::AddLevel(c_obj_level* pLevel)
{
    m_levels.emplace_back(pLevel);
}

c_obj_level* c_obj_levels::GetLevel(int32_t nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_levels[static_cast<size_t>(nIndex)].get() : nullptr;
}

bool c_obj_levels::Select() const
{
    for (const std::unique_ptr<c_obj_level>& pLevel : m_levels)
        if (pLevel && !pLevel->Select())
            return false;
    return true;
}

cobject* c_obj_levels::GetLastObject() const
{
    // The empty test must come first, since back() on an empty vector is undefined.
    return m_levels.empty() || !m_levels.back() ? nullptr : m_levels.back()->GetObject();
}
