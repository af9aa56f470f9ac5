// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseDomain, the node of one domain (element type 507; stored
// parameters 0 schema, 1 the domain, 2 its RDB$SYSTEM_FLAG as fetched; images 360/84, a system
// domain 361/85: a flag other than 0, or an implicit column domain named "RDB$..."); it expands
// into "Dependent Objects" (the tables whose columns use it). User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseDomain : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseDomain)
public:
    // Stored parameters schema, name, system flag (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseDomain(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                  const CString* pSystemFlag = nullptr);
};
