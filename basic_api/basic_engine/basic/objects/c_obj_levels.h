// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_levels, a whole member path in written order (the first level a child of
// the engine's object table); selecting it selects every level in order, before each member
// access. Interpreter thread.
#pragma once

#include "basic/objects/c_obj_level.h"

#include <cstdint>
#include <memory>
#include <vector>

class cobject;

class c_obj_levels
{
public:
    c_obj_levels() = default;
    c_obj_levels(const c_obj_levels&) = delete;
    c_obj_levels& operator=(const c_obj_levels&) = delete;

    // Appends a level (owned).
    void AddLevel(c_obj_level* pLevel);
    int32_t GetCount() const { return static_cast<int32_t>(m_levels.size()); }
    c_obj_level* GetLevel(int32_t nIndex) const;

    // Selects every level in written order. False when an index ended the run with an error: the
    // levels after it are not selected and the member is not to be used.
    bool Select() const;
    // The object of the last level; null for an empty path.
    cobject* GetLastObject() const;

private:
    std::vector<std::unique_ptr<c_obj_level>> m_levels;
};
