// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableIndexRoot, the folder "Indexes" of a table (element type 729, label
// string 1298, images 5218/176; stored parameters 0 the database, 1 the table, 2 its owner): one
// ATreeMSSQLIndex per index of the owner's table of that name, ordered by index name, labelled with the index
// name and " (Unique)" for a unique one; each index keeps the table. A row of the node kit. User-interface
// thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTableIndexRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTableIndexRoot)
public:
    // database, table, owner as stored parameters 0 to 2 (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeMSSQLTableIndexRoot(const CString* pDatabase = nullptr, const CString* pTable = nullptr,
                                      const CString* pOwner = nullptr);
};
