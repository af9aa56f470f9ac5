// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: a table's four folders and the nodes each lists, in the table's order, each class a
// row of the node kit (ATreeDB2TableFolders.cpp) registered under its class name. The folders store
// 0 schema, 1 the table, count the rows of their catalogue when they are inserted and list them
// when they expand; Add object and Extract objects are enabled on focus of all but Columns. A key
// stores 0 schema, 1 the constraint, 2 the table, counts its columns and lists them in key order;
// the primary and the foreign key list their references after them in the same listing (a failed
// statement leaves nothing of it). Element types, labels and images stand in the rows.
// User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

// Columns (829, label 383): one leaf per column of syscat.columns in colno order, labelled with its
// name, type, length and nullability (ADB2Util::FormatColumnType); a column (830; stored parameters
// 0 schema, 1 the column) is labelled by its creator.
TARVIK_TREE_NODE(ATreeDB2TableColumnRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2TableColumn, ATreeDB2Element);
// Constraints (831, label 681): the primary, unique and foreign keys of syscat.tabconst, read in that
// order in one listing, counted by the same three types.
class ATreeDB2TableConstraintRoot : public ATreeDB2Element
{
    TARVIK_TREE_NODE_BODY(ATreeDB2TableConstraintRoot)

    // The row's expand hook: the primary, unique and foreign keys, in that order.
    static void ExpandKeysByKind(ATreeElement& node);

protected:
    // A key node of the class its statement lists.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
// A primary key (832, images 5393/253): its columns, then one "Ref by: <schema>.<table> (<key>)"
// node per foreign key that refers to it.
class ATreeDB2TablePrimaryKey : public ATreeDB2Element
{
    TARVIK_TREE_NODE_BODY(ATreeDB2TablePrimaryKey)

    // The row's expand hook: its columns, then the foreign keys that refer to it.
    static void ExpandColumnsAndReferrers(ATreeElement& node);

protected:
    // A column node per column; a "Ref by" node per referring key, made with that key's schema,
    // name and table.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
// A unique key (833, images 5394/254): its columns.
TARVIK_TREE_NODE(ATreeDB2TableUniqueKey, ATreeDB2Element);
// A foreign key (834, images 5395/255): its columns, then its "Ref: <schema>.<table> (<key>)" node
// for the key it refers to.
class ATreeDB2TableForeignKey : public ATreeDB2Element
{
    TARVIK_TREE_NODE_BODY(ATreeDB2TableForeignKey)

    // The row's expand hook: its columns, then the key it refers to.
    static void ExpandColumnsAndReferenced(ATreeElement& node);

protected:
    // A column node per column; a "Ref" node for the referenced key, made with this key's schema,
    // name and table.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
// A check constraint (element type 832 and images 5393/253, the primary key's); only a project file
// or a clone makes one. Its columns.
TARVIK_TREE_NODE(ATreeDB2TableCheckConstraint, ATreeDB2Element);
// Under a foreign key the key it refers to (841, images 5401/261; stored parameters 0 schema, 1 the
// foreign key, 2 its table), and under a primary key a foreign key that refers to it (842, images
// 5402/262; 0 the referring key's schema, 1 its name, 2 its table): each lists the key's column
// list of syscat.references; never counted.
TARVIK_TREE_NODE(ATreeDB2Referenced, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2ReferencedBy, ATreeDB2Element);
// Triggers (835, label 521): the triggers defined on the table, each with its own trigger schema.
TARVIK_TREE_NODE(ATreeDB2TableTriggerRoot, ATreeDB2Element);
// Index (836, label 1299): the indexes defined on the table, each with its own index schema and
// labelled "<index schema>.<index name>".
TARVIK_TREE_NODE(ATreeDB2TableIndexRoot, ATreeDB2Element);
