// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableIndex, one index of a table: always expandable, it lists
// the columns of its key as ATreePostgreSQLTableColumn nodes (an expression has none) (element type
// 631, images 964/153; stored parameters 0 schema, 1 the object's name, 2 owner id). A row of the
// node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

#include <vector>

class ATreePostgreSQLTableIndex : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTableIndex)
public:
    // Schema, owner id and the object's name, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLTableIndex(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr,
                                       const CString* pName = nullptr);
    // The kit's pfnChildTakesRow of the table's index folder (name, unique flag): the name, and
    // " (Unique)" when the flag is exactly "t".
    static void NameFromRow(ATreeElement& child, const std::vector<CString>& row);
};
