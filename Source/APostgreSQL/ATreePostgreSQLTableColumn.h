// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableColumn, one column of a table or of an index key,
// labelled "<name> <type>" with " not null" for a column that takes no NULL (element type 626,
// images 960/149; stored parameters 0 schema, 1 the object's name, 2 owner id). A row of the node
// kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLTableColumn : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTableColumn)
public:
    // Schema, owner id and the object's name, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLTableColumn(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr,
                                        const CString* pName = nullptr);
};
