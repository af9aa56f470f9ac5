// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: the root's nine folders and the nodes each lists, in the root's order, each
// class a row of the node kit (ATreeInterbaseFolders.cpp) registered under its class name. Each
// folder stores 0 the schema (which an InterBase root leaves empty), counts its rows when it is
// inserted and lists them when it expands, system objects included; what it lists keeps 0 schema,
// 1 its name and, where the catalogue has one, 2 its RDB$SYSTEM_FLAG as fetched (a flag other than
// 0 shows the system images). An object opens into its dependency folders
// (ATreeInterbaseTableFolders.h). Element types, labels and images stand in the rows.
// User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseRows.h"

#include <memory>
#include <vector>

// Domains (516) of RDB$FIELDS in name order, with "Add object" (32843), which only sets create
// mode; a domain is a system one also when named "RDB$..." (an implicit column domain), and opens
// into "Dependent Objects" (the tables whose columns use it).
TARVIK_TREE_NODE(ATreeInterbaseDomainRoot, ATreeInterbaseElement);
TARVIK_TREE_NODE(ATreeInterbaseDomain, ATreeInterbaseElement);
// Tables (520): every relation without a view source, in name order. A table opens into its five
// folders, offers Browse data (32837) and enables it on focus; its clone is labelled with the
// connection.
TARVIK_TREE_NODE(ATreeInterbaseTableRoot, ATreeInterbaseElement);
TARVIK_TREE_NODE(ATreeInterbaseTable, ATreeInterbaseLabelledClone);
// Indexes (387): every index of the database, each handed the table its row names.
TARVIK_TREE_NODE(ATreeInterbaseIndexRoot, ATreeInterbaseElement);

// The node of one index: it lists its columns in key order as ATreeInterbaseIndexColumn leaves,
// each labelled with its declaration in the index's table. The table is handed over by the folder
// that listed the index; a node made otherwise (a project file, a clone, a dependency folder)
// looks it up on the worker when it first expands.
class ATreeInterbaseIndex : public ATreeInterbaseElement
{
    TARVIK_TREE_NODE_BODY(ATreeInterbaseIndex)
    // The table the index belongs to (empty until handed over or looked up).
    CString GetRelationName() const { return *m_pRelation; }
    void SetRelationName(const CString& relation);
    // The kit's pfnChildTakesRow of the index folders: column 1 of the row is the index's table.
    static void TakeRelationFromRow(ATreeElement& child, const std::vector<CString>& row);
    // The kit's clone, with the table handed over.
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;
    // The row's pfnPrepareRead: without a table the listing looks it up first
    // (AInterbaseUtil::GetIndexTable); each row then gets its column's declaration in that table
    // as column 1 (the child's label).
    static void ReadColumnsOfTable(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);

private:
    // Shared with the listing's worker, which fills it when it is empty.
    std::shared_ptr<CString> m_pRelation = std::make_shared<CString>();
};
// One column of an index (stored parameters 0 schema, 1 the index), labelled with the column's
// declaration (the label travels as the item text, also through a project file); a folder node
// for the tree filter, though it has no children.
TARVIK_TREE_NODE(ATreeInterbaseIndexColumn, ATreeInterbaseElement);
// Views (522): every relation with a view source, in name order; a view offers Browse data
// (32837), enables it on focus and opens into "Dependent Objects" and "Dependent On".
TARVIK_TREE_NODE(ATreeInterbaseViewRoot, ATreeInterbaseElement);
TARVIK_TREE_NODE(ATreeInterbaseView, ATreeInterbaseElement);
// Procedures (518) in name order; a procedure opens into "Dependent Objects" and "Dependent On".
TARVIK_TREE_NODE(ATreeInterbaseProcedureRoot, ATreeInterbaseElement);
TARVIK_TREE_NODE(ATreeInterbaseProcedure, ATreeInterbaseElement);
// Triggers (521) of every table and the system triggers (a check constraint's among them); a
// trigger opens into "Dependent On".
TARVIK_TREE_NODE(ATreeInterbaseTriggerRoot, ATreeInterbaseElement);
TARVIK_TREE_NODE(ATreeInterbaseTrigger, ATreeInterbaseElement);
// Generators (517), an identity column's among them; a generator opens into "Dependent Objects".
TARVIK_TREE_NODE(ATreeInterbaseGeneratorRoot, ATreeInterbaseElement);
TARVIK_TREE_NODE(ATreeInterbaseGenerator, ATreeInterbaseElement);
// Exceptions (887) in name order; an exception opens into "Dependent Objects".
TARVIK_TREE_NODE(ATreeInterbaseExceptionRoot, ATreeInterbaseElement);
TARVIK_TREE_NODE(ATreeInterbaseException, ATreeInterbaseElement);
// Roles (742), RDB$ADMIN a system role; a role is a leaf.
TARVIK_TREE_NODE(ATreeInterbaseRoleRoot, ATreeInterbaseElement);
TARVIK_TREE_NODE(ATreeInterbaseRole, ATreeInterbaseElement);
