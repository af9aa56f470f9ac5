// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_prop, a property at the end of a member path: its name and the host object
// it belongs to (not owned). A property the object lacks reads as the integer 0 and ignores
// writes. Interpreter thread.
#pragma once

#include "basic/BasicVariant.h"

class cobject;

class c_obj_prop
{
public:
    c_obj_prop() = default;
    c_obj_prop(const c_obj_prop&) = delete;
    c_obj_prop& operator=(const c_obj_prop&) = delete;

    // Copied with at most 64 characters.
    void SetName(const char* pszName) { BasicVariant::CopyName(m_name, pszName); }
    const char* GetName() const { return m_name; }
    void SetObject(cobject* pObject) { m_pObject = pObject; }
    cobject* GetObject() const { return m_pObject; }

    // Assigns the property's value to result (BasicVariant::Assign).
    BasicVariant& Get(BasicVariant& result) const;
    // Hands the object a copy of value.
    void Set(const BasicVariant& value) const;

private:
    char m_name[BasicVariant::kMaxNameLength + 1] = {};
    cobject* m_pObject = nullptr;
};
