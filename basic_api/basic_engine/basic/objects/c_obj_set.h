// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_obj_set, the target of an assignment to a host object property (the
// assignment statement owns one): assigning selects the whole path, then hands the property a copy
// of the value, which the statement evaluated before. A property the object lacks ignores it.
#pragma once

#include "basic/BasicVariant.h"

#include <memory>

class c_obj_levels;
class c_obj_prop;

class c_obj_set
{
public:
    c_obj_set();
    c_obj_set(const c_obj_set&) = delete;
    c_obj_set& operator=(const c_obj_set&) = delete;
    // Deletes the path and the property.
    ~c_obj_set();

    // Owned from then on. The parser binds the property to the path's last object.
    void SetPath(c_obj_levels* pPath);
    void SetProperty(c_obj_prop* pProperty);

    void Assign(const BasicVariant& value) const;

private:
    std::unique_ptr<c_obj_levels> m_ppath;
    std::unique_ptr<c_obj_prop> m_pproperty;
};
