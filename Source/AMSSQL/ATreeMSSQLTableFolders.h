// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: a table's four folders and the nodes each lists, in the table's order, each
// class a row of the node kit (ATreeMSSQLTableFolders.cpp) registered under its class name. A
// folder stores 0 the database, 1 the table, 2 the table's owner (dbo when a project file names
// none). Columns (label 1070) lists ATreeMSSQLTableColumn nodes (0 the database, 1 the column)
// named with their definitions; Constraints (1297) one key node per primary key, unique key,
// foreign key and check constraint of the table, looked up by the table's id; a key (0 the
// database, 1 the constraint, 2 its table, 3 the table's owner) lists its columns, a primary key
// then the foreign keys that reference its table ("Ref by: <table> (<constraint>)",
// ATreeMSSQLTableReferenceBy) and a foreign key the table it references ("Ref: <table>
// (<constraint>)", ATreeMSSQLTableReference); a reference (0 the database, 1 the constraint, 2 the
// table) lists the columns of its constraint. Triggers (1296) lists the table's triggers by the
// table's id, "<name> (<operations>)"; Indexes (1298) its indexes, "<name> (Unique)".
// User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

TARVIK_TREE_NODE(ATreeMSSQLTableColumnRoot, ATreeMSSQLTablePart);
TARVIK_TREE_NODE(ATreeMSSQLTableColumn, ATreeMSSQLElement);

class ATreeMSSQLTableConstraintRoot : public ATreeMSSQLTablePart
{
    TARVIK_TREE_NODE_BODY(ATreeMSSQLTableConstraintRoot)

    // The kit's, then stored parameter 1 as the table name.
    void InitializeClass(CStringArray* pParameters) override;
    // One key node per row whose kind (xtype, blanks trimmed) is PK, UQ, F or C; none for others.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};

// A primary key and a foreign key: a row of the columns makes a column node; a row of two columns
// (referencing or referenced table, constraint) a reference node of the key's database, kept with
// that table.
class ATreeMSSQLTablePrimaryKey : public ATreeMSSQLKeyPart
{
    TARVIK_TREE_NODE_BODY(ATreeMSSQLTablePrimaryKey)

    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
class ATreeMSSQLTableForeignKey : public ATreeMSSQLKeyPart
{
    TARVIK_TREE_NODE_BODY(ATreeMSSQLTableForeignKey)

    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
TARVIK_TREE_NODE(ATreeMSSQLTableUniqueKey, ATreeMSSQLKeyPart);
TARVIK_TREE_NODE(ATreeMSSQLTableCheckKey, ATreeMSSQLKeyPart);
TARVIK_TREE_NODE(ATreeMSSQLTableReference, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLTableReferenceBy, ATreeMSSQLElement);

TARVIK_TREE_NODE(ATreeMSSQLTableTriggerRoot, ATreeMSSQLTablePart);
TARVIK_TREE_NODE(ATreeMSSQLTableIndexRoot, ATreeMSSQLTablePart);
