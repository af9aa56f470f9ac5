// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_level, one object of a member path (a name with up to 16 index values in
// parentheses, as in View(2).Name): the host object the parser bound to the name and the index
// expressions, which every selection evaluates first to last before it calls cobject::Select,
// also without indexes (count 0). Interpreter thread.
#pragma once

#include "basic/c_argument_list.h"

#include <cstdint>

class cobject;
class c_expression;

class c_obj_level
{
public:
    static constexpr int32_t kMaxIndexes = 16;

    c_obj_level() = default;
    c_obj_level(const c_obj_level&) = delete;
    c_obj_level& operator=(const c_obj_level&) = delete;

    // The object named at this step (not owned; host objects outlive programs).
    void SetObject(cobject* pObject) { m_pObject = pObject; }
    cobject* GetObject() const { return m_pObject; }
    // Appends an index expression (owned); 0, and the expression is deleted, when 16 exist.
    int AddIndex(c_expression* pIndex);
    int32_t GetIndexCount() const { return m_indexes.GetCount(); }

    // Evaluates the indexes and selects them on the object. False, and nothing selected, when an
    // index ended the run with an error.
    bool Select() const;

private:
    cobject* m_pObject = nullptr;
    c_argument_list m_indexes;
};
