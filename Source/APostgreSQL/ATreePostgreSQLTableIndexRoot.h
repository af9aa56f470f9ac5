// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableIndexRoot, the folder of a table's indexes (label 1036
// "Indexes") (element type 630, images 964/153; stored parameters 0 schema, 1 the table, 2 owner
// id). It counts its rows when it is inserted and lists them when it expands: one
// ATreePostgreSQLTableIndex per index, labelled with its name and " (Unique)" for a unique one. A
// row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLTableIndexRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTableIndexRoot)
public:
    // Schema, owner id and the table, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLTableIndexRoot(const CString* pSchema = nullptr,
                                           const CString* pOwnerId = nullptr, const CString* pName = nullptr);
};
