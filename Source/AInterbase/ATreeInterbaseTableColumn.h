// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTableColumn, the leaf of one column of a table (element type
// 517; stored parameters 0 schema, 1 the column name; images 425/96), labelled with the column's
// declaration its folder looked up. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseTableColumn : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseTableColumn)
public:
    // Stored parameters schema, name (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseTableColumn(const CString* pSchema = nullptr, const CString* pName = nullptr);
};
