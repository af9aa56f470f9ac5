// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTablePrimaryKey, one primary key of a table (element type 721, images
// 5214/170, labelled with the constraint name; stored parameters 0 the database, 1 the constraint, 2 its
// table, 3 the table's owner): it lists the key's columns of its own table, by their bare names, and
// always looks expandable. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTablePrimaryKey : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTablePrimaryKey)
public:
    // database, constraint, table, owner as stored parameters 0 to 3 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLTablePrimaryKey(const CString* pDatabase = nullptr,
                                       const CString* pConstraint = nullptr, const CString* pTable = nullptr,
                                       const CString* pOwner = nullptr);
};
