// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: the folders of a table, a view and a column and the nodes each lists, each
// class a row of the node kit (ATreeAnalyticObjectFolders.cpp) registered under its class name.
// The folders store 0 the schema and 1 the table or view (a dependency folder also 2 the kind);
// a column stores 0 the schema, 1 the table or view, 2 the column, 3 its domain, and opens, without
// a statement, into its grants. User-interface thread only, but for ResolveObject and
// AppendObject.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

#include <vector>

// What a column node adds: its label is the name its folder gave it and " (<domain>)" for a
// column on a domain (which shows the domain's images); a clone keeps the item text of the node it
// copies.
class ATreeAnalyticColumnElement : public ATreeAnalyticElement
{
public:
    CString BuildLabel() override;
    CString GetColumnName() const { return StoredValue(2); }
    // The domain's name (a table column's bare, a view column's qualified); empty without one.
    CString GetDomainName() const { return StoredValue(3); }
};

// "Columns" of a table (element type 1015, label 383; images 5369/234): its columns in their
// order, each labelled with its definition and its domain; a table column (1013).
TARVIK_TREE_NODE(ATreeAnalyticTableColumnRoot, ATreeAnalyticElement);
TARVIK_TREE_NODE(ATreeAnalyticTableColumn, ATreeAnalyticColumnElement);
// "Columns" of a view (1020): its columns, each row's domain looked up on the worker while the
// listing is open; a view column (1014).
TARVIK_TREE_NODE(ATreeAnalyticViewColumnRoot, ATreeAnalyticElement);
TARVIK_TREE_NODE(ATreeAnalyticViewColumn, ATreeAnalyticColumnElement);

// "Constraints" of a table (1016, label 681; images 5374/237): its primary and unique keys.
class ATreeAnalyticTableConstraintRoot : public ATreeAnalyticElement
{
    TARVIK_TREE_NODE_BODY(ATreeAnalyticTableConstraintRoot)
    // Per row (name, type): a primary key node for "PK", a unique key node for "UK", each with the
    // folder's schema and table and named with the constraint; nothing for any other type.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
// A primary key (1017; images 5375/238) and a unique key (1018; 5376/239), stored parameters 0 the
// schema, 1 the table, 2 the constraint: each lists the columns of its key as table column nodes,
// each row's domain looked up on the worker; a key is not created from the tree.
class ATreeAnalyticKeyElement : public ATreeAnalyticElement
{
public:
    CString GetConstraintName() const { return StoredValue(2); }
    // Nothing: a key is not created from the tree (the alter mode stays as it is).
    void OnNewObject() override {}
};
TARVIK_TREE_NODE(ATreeAnalyticPrimaryKey, ATreeAnalyticKeyElement);
TARVIK_TREE_NODE(ATreeAnalyticUniqueKey, ATreeAnalyticKeyElement);

// "Dependent On" of a view (1024, label 589; images 5380/243; 0 the schema, 1 the view): the
// objects the view depends on, read from system.viewdeps, each looked up as the dependent-objects
// folder does (ATreeAnalyticDependentObjRoot::ResolveObject) and made a domain, table or view node
// labelled "<schema>.<name>" that expands again.
class ATreeAnalyticDependentOnRoot : public ATreeAnalyticElement
{
    TARVIK_TREE_NODE_BODY(ATreeAnalyticDependentOnRoot)
    // The node of a row's object (ATreeAnalyticDependentObjRoot::NewObjectNode).
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};

// "Dependent Objects" (string 588; element type 1023; images 5381/244; stored parameters 0 the
// schema, 1 the object, 2 its kind "TABLE", "VIEW" or "DOMAIN") of a table, a view or a domain:
// the views that depend on it, read from system.viewdeps. Each view id found is looked up
// (ResolveObject) on the listing's worker and becomes a domain, table or view node labelled
// "<schema>.<name>" that expands again; an id not found makes none. A look-up that fails shows the
// server's text in an error box and the listing goes on. A kind it does not know lists nothing.
class ATreeAnalyticDependentObjRoot : public ATreeAnalyticElement
{
    TARVIK_TREE_NODE_BODY(ATreeAnalyticDependentObjRoot)
    // The row of the kind, then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // The kit's initialisation; once the stored parameters are there without an array (values,
    // a copy, a folder its parent makes), the row of the kind.
    void InitializeClass(CStringArray* pParameters) override;
    // The node of a row's object (NewObjectNode).
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
    CString GetKind() const { return StoredValue(2); }
    // Looks the object id up on the connection (on the calling thread, a worker's within a
    // listing): "DOMAIN", "TABLE" or "VIEW" with its schema and name, the first row's when the
    // id matches more than one. An id that is not a number sends nothing; one not found gives
    // an empty kind; a failing statement shows the server's text in an error box (once) and
    // gives an empty kind.
    static void ResolveObject(AConnection* pConnection, const CString& id, CString& kind, CString& schema,
                              CString& name);
    // The listing's row step: the id (column 0) followed by its kind, schema and name.
    static void AppendObject(AConnection* pConnection, std::vector<CString>& row);
    // The domain, table or view node of a row that AppendObject completed, labelled
    // "<schema>.<name>"; null for any other kind.
    static ATreeElement* NewObjectNode(const std::vector<CString>& row);

private:
    void UseRow();
};
