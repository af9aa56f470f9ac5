// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_sub, a sub at the end of a member path: its name, the host object it belongs
// to (not owned) and its argument expressions, passed first to last as values without fixed
// type. A member the object lacks does nothing.
// Interpreter thread.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/c_argument_list.h"

#include <cstdint>

class cobject;
class c_expression;

class c_obj_sub
{
public:
    c_obj_sub() = default;
    c_obj_sub(const c_obj_sub&) = delete;
    c_obj_sub& operator=(const c_obj_sub&) = delete;

    // Copied with at most 64 characters.
    void SetName(const char* pszName) { BasicVariant::CopyName(m_name, pszName); }
    const char* GetName() const { return m_name; }
    void SetObject(cobject* pObject) { m_pObject = pObject; }
    cobject* GetObject() const { return m_pObject; }
    // Appends an argument expression (owned) in call order.
    void AddArgument(c_expression* pArgument) { m_arguments.Add(pArgument); }
    int32_t GetArgumentCount() const { return m_arguments.GetCount(); }

    // Evaluates the arguments and calls the sub.
    void Call() const;

private:
    char m_name[BasicVariant::kMaxNameLength + 1] = {};
    cobject* m_pObject = nullptr;
    c_argument_list m_arguments;
};
