// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTablePrimaryKey, one primary key of a table (element type 721, images
// 5214/170, labelled with the constraint name; stored parameters 0 the database, 1 the constraint, 2 its
// table, 3 the table's owner): it lists the key's columns of its own table, by their bare names, then one
// ATreeMSSQLTableReferenceBy per row pairing a foreign key that references its table with a foreign key of
// the referencing table ("Ref by: <table> (<foreign key>)"), in the database the columns left current; it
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

    // A row of the columns makes a column node; a row of two columns (referencing or referenced
    // table, constraint) a reference node of the key's database, kept with that table.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

protected:
    // The columns, then the foreign keys of the tables that reference the key's table.
    CatalogueReader Reader() override;
};
