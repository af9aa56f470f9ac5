// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTable, one table: always expandable, it opens into its five
// folders (columns, constraints, triggers, indexes, rules), each made with its schema, name and
// owner id; Browse data (32837) in its menu and enabled on focus (element type 609, images 886/141;
// stored parameters 0 schema, 1 the object's name, 2 owner id). A row of the node kit.
// User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLTable : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTable)
public:
    // Schema, owner id and the object's name, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLTable(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr,
                                  const CString* pName = nullptr);
};
