// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_get, the value of a host object member read inside an expression (a
// property, or a function with its arguments, at the end of a member path): the expression node
// of kind 3 owns one. Each read selects the whole path (every level's indexes first to last, then
// cobject::Select), binds the member to the path's last object, then reads the property or passes
// the function's arguments and calls it. Without a member (kind 0) the value is the integer 0.
#pragma once

#include "basic/BasicVariant.h"

#include <cstdint>
#include <memory>

class c_obj_function;
class c_obj_levels;
class c_obj_prop;

class c_obj_get
{
public:
    // What the read reaches at the end of its path.
    enum Kind : int32_t
    {
        kNone = 0,
        kProperty = 1,
        kFunction = 2,
    };

    c_obj_get();
    c_obj_get(const c_obj_get&) = delete;
    c_obj_get& operator=(const c_obj_get&) = delete;
    // Deletes the path and the member.
    ~c_obj_get();

    // The member path, owned from then on.
    void SetPath(c_obj_levels* pPath);
    // The member, owned from then on; the kind becomes kProperty or kFunction (the other member,
    // if any, is deleted).
    void SetProperty(c_obj_prop* pProperty);
    void SetFunction(c_obj_function* pFunction);
    int32_t GetKind() const { return m_nKind; }

    // Assigns the member's value to result (BasicVariant::Assign).
    BasicVariant& Evaluate(BasicVariant& result) const;

private:
    std::unique_ptr<c_obj_levels> m_ppath;
    std::unique_ptr<c_obj_prop> m_pproperty;
    std::unique_ptr<c_obj_function> m_pfunction;
    int32_t m_nKind = kNone;
};
