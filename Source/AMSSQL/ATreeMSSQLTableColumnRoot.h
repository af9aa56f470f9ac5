// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableColumnRoot, the folder "Columns" of a table (element type 715, label
// string 1070, images 978/161; stored parameters 0 the database, 1 the table, 2 its owner): one
// ATreeMSSQLTableColumn per column of the owner's table (a table of the same name under another owner
// is another table) in column order, labelled with its definition
// (AMSSqlUtil::FormatColumnType, " not null" in lower case). A row of the node kit. User-interface thread
// only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTableColumnRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTableColumnRoot)
public:
    // database, table, owner as stored parameters 0 to 2 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLTableColumnRoot(const CString* pDatabase = nullptr, const CString* pTable = nullptr,
                                       const CString* pOwner = nullptr);
};
