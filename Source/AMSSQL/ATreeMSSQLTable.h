// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTable, one table (element type 704, images 972/155, labelled with its bare
// name; stored parameters 0 the database, 1 the table, 2 its owner - dbo when a project file names none).
// It holds the folders Columns, Constraints, Triggers and Indexes, in this order, made also while a
// project is read; its drop and truncate name it [database].[owner].[table]; its extract is its table
// generator (AMSSQLTableDDL); Browse data and Publish object to Oracle are offered. A row of the node kit.
// User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTable : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTable)
public:
    // database, table, owner as stored parameters 0 to 2 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLTable(const CString* pDatabase = nullptr, const CString* pTable = nullptr,
                             const CString* pOwner = nullptr);

    // The four folders, also while a project is read.
    void OnExpanding() override;
    // DROP TABLE [database].[owner].[table]: string 5075 with database and table to the output
    // bar and TRUE, or the server's text there and FALSE (the node stays). The parent's count
    // stays as it was.
    BOOL OnDropObject() override;
    // TRUNCATE TABLE [database].[owner].[table]: string 1790 with the table, or the server's text,
    // to the output bar; 0 either way, the node and its children stay.
    int OnTruncateObject() override;
};
