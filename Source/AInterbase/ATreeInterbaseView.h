// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseView, the node of one view (element type 509; stored parameters
// 0 schema, 1 the view; images 827/105). It offers Browse data (32837) and enables it on focus and
// expands into "Dependent Objects" and "Dependent On". User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseView : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseView)
public:
    // Stored parameters schema, name (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseView(const CString* pSchema = nullptr, const CString* pName = nullptr);
};
