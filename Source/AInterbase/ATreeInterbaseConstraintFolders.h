// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: the four folders of a table's constraints folder and what each lists, each
// class a row of the node kit (ATreeInterbaseConstraintFolders.cpp) registered under its class
// name. Each folder stores 0 the schema and 1 the table; a key node stores 0 schema, 1 its
// constraint and 2 its index, and lists the columns of its index in key order, each labelled with
// its declaration. The key nodes' clones are labelled with the connection ("<item text> -
// <DATABASE> - <USER>"). User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseRows.h"

#include <vector>

// "Primary Key - <index>" (images 864/119), its label looked up on its parent's connection when it
// is inserted ("<none>" without a key). It counts the table's primary keys (0 or 1) and lists, in
// one listing, the key's columns in key order (each labelled with its declaration), the key node
// and one "Ref by: <table> (<foreign key>)" node per foreign key that refers to it; a failed
// statement leaves nothing of it. The key's columns are those of the table its parent names.
class ATreeInterbasePrimaryKeyRoot : public ATreeInterbaseElement
{
    TARVIK_TREE_NODE_BODY(ATreeInterbasePrimaryKeyRoot)
    // The label is looked up on the connection the folder has, else its parent's.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    BOOL InsertsInBlocks() const override { return FALSE; } // its own insertion
    // The table's primary key on the connection: its index name (bIndexName) or its constraint
    // name, right-trimmed; the text "<none>" without a key, without a connection or when the
    // statement failed (its error shown).
    CString LookupPrimaryKey(BOOL bIndexName, AConnection* pConnection);
    // The row's expand hook: the key's index, its columns, the key's name, the foreign keys that
    // refer to it, in one listing.
    static void ExpandKey(ATreeElement& node);

protected:
    // "Primary Key - <index>".
    CString BuildLabel() override;
    // Columns as the kit makes them; the key row and each referring row make their nodes.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

private:
    // The listing's reads (ExpandKey).
    int ReadKey(const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error);
    // ReadCatalogue of the statement's first row: its first column into value (left as it is
    // without a row).
    int ReadFirstValue(ATreeRead eRead, const CString& statement, int nColumns,
                       const CatalogueCancelCheck& cancelRequested, CString& value, CString& error);
    AConnection* m_pLabelConnection = nullptr; // while the label is built
};
// The leaf of the table's primary key in its folder (0 schema, 1 the table), named by the folder
// with the key's constraint name or "<none>".
TARVIK_TREE_NODE(ATreeInterbasePrimaryKey, ATreeInterbaseElement);

// Unique Constraints (891): one node per UNIQUE constraint, "<constraint> - <index>", keeping its
// index; the node counts and lists the columns of its index, a node without its index (from an
// older project file) finding it through the constraint.
TARVIK_TREE_NODE(ATreeInterbaseUniqueConstraintRoot, ATreeInterbaseElement);
class ATreeInterbaseUniqueConstraint : public ATreeInterbaseLabelledClone
{
    TARVIK_TREE_NODE_BODY(ATreeInterbaseUniqueConstraint)
    // The index that enforces the constraint, right-trimmed (stored parameter 2).
    void SetIndexName(const CString& index);
    CString GetIndexName() { return StoredValue(2); }
};

// Foreign Key Constraints (892; element type 529, the foreign-key node's number as well): one node
// per FOREIGN KEY constraint, "<constraint> - <index>", keeping its index. The node counts the
// columns of its index and lists them in key order, then the key it refers to as "Ref: <table>
// (<constraint>)"; one listing: a failed statement leaves nothing of it. A node without its index
// (from an older project file) finds it through the constraint.
TARVIK_TREE_NODE(ATreeInterbaseForeignConstraintRoot, ATreeInterbaseElement);
class ATreeInterbaseForeignConstraint : public ATreeInterbaseLabelledClone
{
    TARVIK_TREE_NODE_BODY(ATreeInterbaseForeignConstraint)
    // The index that enforces the constraint, right-trimmed (stored parameter 2).
    void SetIndexName(const CString& index);
    CString GetIndexName() { return StoredValue(2); }
    // The row's expand hook: the index's columns, then the referenced key.
    static void ExpandColumnsAndReference(ATreeElement& node);

protected:
    // The columns as the kit makes them; a reference row makes the "Ref: ..." node.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
// Under a foreign key the key it refers to (0 schema, 1 the referenced constraint), named "Ref:
// <table> (<constraint>)": it finds the constraint's index and lists its columns; always shown
// expandable, never counted.
TARVIK_TREE_NODE(ATreeInterbaseReference, ATreeInterbaseElement);
// Under a primary-key folder a foreign key that refers to the key (0 schema, 1 the referenced
// table, 2 the foreign key's index), named "Ref by: <table> (<foreign key>)": it lists the columns
// of its index; always shown expandable, never counted.
class ATreeInterbaseReferencedBy : public ATreeInterbaseElement
{
    TARVIK_TREE_NODE_BODY(ATreeInterbaseReferencedBy)
    // The index of the referring foreign key, right-trimmed (stored parameter 2).
    void SetIndexName(const CString& index);
};

// Check Constraints (890): the table's CHECK constraints of RDB$RELATION_CONSTRAINTS, counted and
// listed by the same condition, as leaves.
TARVIK_TREE_NODE(ATreeInterbaseCheckConstraintRoot, ATreeInterbaseElement);
TARVIK_TREE_NODE(ATreeInterbaseCheckConstraint, ATreeInterbaseLabelledClone);
