// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableColumnRoot, the folder of a table's columns (label 1033
// "Columns") (element type 625, images 960/149; stored parameters 0 schema, 1 the table, 2 owner
// id). It counts its rows when it is inserted and lists them when it expands: one
// ATreePostgreSQLTableColumn per user column (dropped and system columns left out), in column
// order, labelled "<name> <type>" and " not null". A row of the node kit. User-interface thread
// only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLTableColumnRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTableColumnRoot)
public:
    // Schema, owner id and the table, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLTableColumnRoot(const CString* pSchema = nullptr,
                                            const CString* pOwnerId = nullptr,
                                            const CString* pName = nullptr);
};
