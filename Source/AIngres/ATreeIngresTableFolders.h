// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: a table's three folders and the nodes each lists, in the table's order, each
// class a row of the node kit (ATreeIngresTableFolders.cpp) registered under its class name. A
// folder stores 0 the table's owner, 1 the table, counts the rows of its catalogue when it is
// inserted and lists them when it expands. A table's object stores 0 the owner, 1 its name, 2 a
// text its creator passes (empty, or an owner), offers Browse data and is not dropped. Element
// types, labels and images stand in the rows. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

#include <vector>

// Columns (913, label 383): the columns of iicolumns of that table of that owner in their order,
// labelled by AIngresUtil::FormatColumnDefinition; a column (914), a leaf.
TARVIK_TREE_NODE(ATreeIngresTableColumnRoot, ATreeIngresElement);
TARVIK_TREE_NODE(ATreeIngresTableColumn, ATreeIngresElement);
// Constraints (915, label 681): five statements of that owner's table list, in this order, its
// primary key, unique constraints, foreign keys, check constraints (by name) and integrities
// ("Integrity <number>"), one node of the statement's class per row; its count is the sum of five
// counts. A statement that fails ends the listing and nothing it had listed stays.
class ATreeIngresTableConstraintRoot : public ATreeIngresElement
{
    TARVIK_TREE_NODE_BODY(ATreeIngresTableConstraintRoot)

    // The row's expand hook: the five list statements one after the other (each row handed on as
    // the child of its statement's class); the first that does not end done ends the read.
    static void ExpandFiveStatements(ATreeElement& node);
    // The row's count hook: the sum of the five counts while nodes report their children (else
    // -1); 0 once one fails (its text shown).
    static int CountFiveStatements(ATreeElement& node);
    // One node of the class of the statement being read, named with the row's text.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

private:
    int m_nStatement = 0; // the list statement being read
};
// A primary key (924), a unique constraint (925) and a foreign key (922, its referencing columns):
// each lists its key columns of iikeys (that owner's constraint) in key order.
TARVIK_TREE_NODE(ATreeIngresTablePrimary, ATreeIngresElement);
TARVIK_TREE_NODE(ATreeIngresTableUnique, ATreeIngresElement);
TARVIK_TREE_NODE(ATreeIngresTableForeign, ATreeIngresElement);
// A check constraint (919) and an integrity (923, named "Integrity <number>"), leaves; a
// constraint node (914) that only project files and copies bring into a tree.
TARVIK_TREE_NODE(ATreeIngresTableCheck, ATreeIngresElement);
TARVIK_TREE_NODE(ATreeIngresTableIntegrity, ATreeIngresElement);
TARVIK_TREE_NODE(ATreeIngresTableConstraint, ATreeIngresElement);
// A reference node (920; stored parameters 0 the schema text, 1 the object name, 2 and 3 two texts
// kept for the project file) and a referenced-by node (921; 0 the schema text, 1 and 2 two texts
// kept for the project file; Extract in a multiple selection, which adds nothing), which only
// project files and copies bring into a tree: each always shows a placeholder and takes its label
// as its object name.
class ATreeIngresTableConstraintReference : public ATreeIngresElement
{
    TARVIK_TREE_NODE_BODY(ATreeIngresTableConstraintReference)

    // The label becomes the object name, then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
};
class ATreeIngresTableConstraintReferenceBy : public ATreeIngresElement
{
    TARVIK_TREE_NODE_BODY(ATreeIngresTableConstraintReferenceBy)

    // The label becomes the object name, then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
};
// Index (917, label 1299): the indexes of iiindexes on that table of that owner
// (ATreeIngresIndex, ATreeIngresFolders.h).
TARVIK_TREE_NODE(ATreeIngresTableIndexRoot, ATreeIngresElement);
