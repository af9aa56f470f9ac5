// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseRoleRoot, the folder "Roles" (string 742, images 740/99, element
// type 518): every role with its system flag (RDB$ADMIN a system role), as ATreeInterbaseRole
// leaves. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseRoleRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseRoleRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseRoleRoot(const CString* pSchema = nullptr);
};
