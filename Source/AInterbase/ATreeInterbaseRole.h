// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseRole, the leaf of one role (element type 519; stored parameters
// 0 schema, 1 the role, 2 its RDB$SYSTEM_FLAG as fetched; images 740/99, a system role such as
// RDB$ADMIN 831/109). User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseRole : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseRole)
public:
    // Stored parameters schema, name, system flag (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseRole(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                const CString* pSystemFlag = nullptr);
};
