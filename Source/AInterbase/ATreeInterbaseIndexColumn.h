// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseIndexColumn, the leaf of one column of an index (element type
// 522; stored parameters 0 schema, 1 the index; images 425/96), labelled with the column's
// declaration its index looked up (the label travels as the item text, also through a project
// file); a folder node for the tree filter, though it has no children. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseIndexColumn : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseIndexColumn)
public:
    // Stored parameters schema, index (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseIndexColumn(const CString* pSchema = nullptr, const CString* pIndex = nullptr);
};
