// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLIndex, one index (element type 702, images 5218/176, labelled by its folder;
// stored parameters 0 the database, 1 the index, 2 its table - empty in project files written before indexes
// kept it). It lists its key columns as ATreeMSSQLTableColumn nodes labelled with their definitions
// (AMSSqlUtil::FormatColumnType, " not null" in lower case), in the server's order: those of the index of its
// own table, or of every index of its name when the table is not known; it always looks expandable. A row of
// the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLIndex : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLIndex)
public:
    // database, index, table as stored parameters 0 to 2 (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeMSSQLIndex(const CString* pDatabase = nullptr, const CString* pIndex = nullptr,
                             const CString* pTable = nullptr);

    // The label of an index: its name, and " (Unique)" when the status (a decimal text) has one
    // of the bits 0x2, 0x800 (a primary key's) or 0x1000 (a unique constraint's) set.
    static CString Label(const CString& name, const CString& status);

protected:
    // The columns of the index of its table; of every index of its name without a table.
    CatalogueReader Reader() override;
};
