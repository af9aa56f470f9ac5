// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbasePrimaryKey, the leaf of a table's primary key in its folder
// (element type 530; stored parameters 0 schema, 1 the table; images 856/126), named by the folder
// with the key's constraint name or "<none>". User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbasePrimaryKey : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbasePrimaryKey)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeInterbasePrimaryKey(const CString* pSchema = nullptr, const CString* pTable = nullptr);
};
