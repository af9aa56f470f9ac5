// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableForeignKey, one foreign key of a table (element type 721, images
// 5213/172, labelled with the constraint name; stored parameters 0 the database, 1 the constraint, 2 its
// table, 3 the table's owner): it lists the key's columns of its own table, by their bare names, then, in
// its database once more, one ATreeMSSQLTableReference for the first table its table references that has a
// primary key ("Ref: <table> (<primary key>)"), none without one; it always looks expandable. A row of the
// node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTableForeignKey : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTableForeignKey)
public:
    // database, constraint, table, owner as stored parameters 0 to 3 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLTableForeignKey(const CString* pDatabase = nullptr,
                                       const CString* pConstraint = nullptr, const CString* pTable = nullptr,
                                       const CString* pOwner = nullptr);

    // A row of the columns makes a column node; a row of two columns (referencing or referenced
    // table, constraint) a reference node of the key's database, kept with that table.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

protected:
    // The columns, then the table the key references with its primary key.
    CatalogueReader Reader() override;
};
