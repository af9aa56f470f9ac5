// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_member, what a function and a sub at the end of a member path have in
// common: the member's name, the host object it belongs to (not owned; bound to the path's last
// object before each call) and its argument expressions, passed first to last as values without
// fixed type. Base of c_obj_function and c_obj_sub. Interpreter thread.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/c_argument_list.h"

#include <cstdint>

class cobject;
class c_expression;

class c_obj_member
{
public:
    c_obj_member() = default;
    c_obj_member(const c_obj_member&) = delete;
    c_obj_member& operator=(const c_obj_member&) = delete;
    virtual ~c_obj_member() = default;

    // Copied with at most 64 characters.
    void SetName(const char* pszName) { BasicVariant::CopyName(m_name, pszName); }
    const char* GetName() const { return m_name; }
    void SetObject(cobject* pObject) { m_pObject = pObject; }
    cobject* GetObject() const { return m_pObject; }
    // Appends an argument expression (owned) in call order.
    void AddArgument(c_expression* pArgument) { m_arguments.Add(pArgument); }
    int32_t GetArgumentCount() const { return m_arguments.GetCount(); }

    // Evaluates the arguments and calls the member; a function assigns its value to result
    // (integer 0 when the object lacks it), a sub leaves result alone.
    virtual void Invoke(BasicVariant& result) const = 0;

protected:
    char m_name[BasicVariant::kMaxNameLength + 1] = {};
    cobject* m_pObject = nullptr;
    c_argument_list m_arguments;
};
