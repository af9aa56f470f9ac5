// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableColumn, the leaf of one column (element type 830; stored parameters 0
// schema, 1 the column; images 5391/251), labelled by its creator. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2TableColumn : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2TableColumn)
public:
    // Stored parameters schema, column (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2TableColumn(const CString* pSchema = nullptr, const CString* pColumn = nullptr);
};
