// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: a table's five folders and what each lists, and the dependency folders of the
// other objects, each class a row of the node kit (ATreeInterbaseTableFolders.cpp) registered under
// its class name. Each folder stores 0 the schema and 1 the table (or object). The constraints
// folder opens into the four of ATreeInterbaseConstraintFolders.h. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

#include <vector>

// Columns (383) of a table in position order, as ATreeInterbaseTableColumn leaves (0 schema, 1 the
// column name), each labelled with its declaration (AInterbaseUtil::GetColumnDefinition, looked up
// on the worker while the listing is open).
TARVIK_TREE_NODE(ATreeInterbaseTableColumnRoot, ATreeInterbaseElement);
TARVIK_TREE_NODE(ATreeInterbaseTableColumn, ATreeInterbaseElement);
// Indexes (387) of a table, as ATreeInterbaseIndex nodes, each handed its table.
TARVIK_TREE_NODE(ATreeInterbaseTableIndexRoot, ATreeInterbaseElement);
// Constraints (681), never counted: it opens, without a statement, into "Primary Key", "Unique
// Constraints", "Foreign Key Constraints" and "Check Constraints".
TARVIK_TREE_NODE(ATreeInterbaseConstraintsRoot, ATreeInterbaseElement);

// A dependency folder: each row of its listing (object name, type name) is a node of its kind's
// class by the kind table: RELATION, VIEW, TRIGGER, PROCEDURE, EXCEPTION and INDEX make nodes, the
// system flag of all but a view looked up per row on the worker; any other kind makes none but is
// counted.
class ATreeInterbaseDependencyFolder : public ATreeInterbaseElement
{
public:
    // The RDB$SYSTEM_FLAG text of the object named name in the catalogue table (its key column),
    // as fetched: "0", "1", "NULL", or empty without a row or when the statement failed (its
    // error shown). Runs on the calling thread's connection (a dependency folder's worker).
    static CString GetSystemFlag(AConnection* pConnection, const char* pszTable, const char* pszKeyColumn,
                                 const CString& name);
    // The work on each row of a listing: the type name right-trimmed and, for a kind with a
    // look-up, the object's system flag added.
    static ATreeInterbaseElement::ListingWork DependencyWork();
    // The node of a dependency row's kind, made for folder (its schema), named with the object; null
    // for a kind that makes none.
    static ATreeElement* NewDependencyNode(ATreeElement& folder, const std::vector<CString>& row);

protected:
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};

// Dependent Objects (588) of a table, view, procedure, domain, exception or generator: the objects
// RDB$DEPENDENCIES records as depending on the object; under a domain (element type 507) the
// tables with a column of it.
class ATreeInterbaseDependingObjectsRoot : public ATreeInterbaseDependencyFolder
{
    TARVIK_TREE_NODE_BODY(ATreeInterbaseDependingObjectsRoot)
    // The row's pfnPrepareRead: DependencyWork on the listing; under a domain the listing and the
    // count written anew for the domain's tables.
    static void ReadDependents(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
};
// Dependent On (589) of a table, view, procedure or trigger: the objects RDB$DEPENDENCIES records
// the object as depending on (type names of RDB$OBJECT_TYPE alone).
class ATreeInterbaseDependsOnRoot : public ATreeInterbaseDependencyFolder
{
    TARVIK_TREE_NODE_BODY(ATreeInterbaseDependsOnRoot)
    // The row's pfnPrepareRead: DependencyWork on the listing.
    static void ReadDependencies(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
};
