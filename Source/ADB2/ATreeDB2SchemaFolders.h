// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: a schema's eight folders and the nodes each lists, in the schema's order, and the
// Dependent On folder of its views, functions, indexes and triggers; each class a row of the node
// kit (ATreeDB2SchemaFolders.cpp) registered under its class name. The folders store the schema
// (stored parameter 0), count the rows of their catalogue when they are inserted and list them
// when they expand; their menus offer Extract objects and "Insert a new ...", both enabled on
// focus. What they list keeps 0 schema, 1 its name. Element types, labels and images stand in the
// rows. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

// Tables (803, label 520), every kind syscat.tables lists; a table (804) opens into its four folders
// (ATreeDB2TableFolders.h), offers Browse data and enables it on focus, and drops its table ("DROP
// TABLE "<schema>"."<table>"", string 5075 on success).
TARVIK_TREE_NODE(ATreeDB2TableRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2Table, ATreeDB2Element);
// Triggers (803, label 521) whose trigger schema is the schema; a trigger (804) opens into Dependent
// On and drops its trigger ("DROP TRIGGER "<schema>"."<trigger>"", string 5068 on success).
TARVIK_TREE_NODE(ATreeDB2TriggerRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2Trigger, ATreeDB2Element);
// Indexes (807, label 387) whose index schema is the schema, each labelled "<index schema>.<index
// name>"; an index (804) opens into Dependent On.
TARVIK_TREE_NODE(ATreeDB2IndexRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2Index, ATreeDB2Element);
// Views (805, label 522); a view (806) opens into Dependent On, offers Browse data and enables it on
// focus.
TARVIK_TREE_NODE(ATreeDB2ViewRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2View, ATreeDB2Element);
// Sequences (827, label 669, multi-selection mask 1024) of sysibm.syssequences; a sequence (828,
// mask 1024) offers Extract objects.
TARVIK_TREE_NODE(ATreeDB2SequenceRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2Sequence, ATreeDB2Element);
// Procedures (821, label 518) and a procedure (822), a leaf.
TARVIK_TREE_NODE(ATreeDB2ProcedureRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2Procedure, ATreeDB2Element);
// Functions (823, label 602); a function (824) opens into Dependent On.
TARVIK_TREE_NODE(ATreeDB2FunctionRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2Function, ATreeDB2Element);
// Packages (825, label 645) and a package (826), a leaf.
TARVIK_TREE_NODE(ATreeDB2PackageRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2Package, ATreeDB2Element);
// Dependent On (839, label 589; stored parameters 0 schema, 1 the object): the base objects the
// five dependency catalogues record for the object, views, functions, indexes and tables labelled
// "<schema>.<name>" as nodes that expand again (any other type makes none); never counted. Add
// object and Extract objects are enabled on focus. None of the object nodes but the table and the
// trigger is dropped from the tree.
class ATreeDB2DependentOnRoot : public ATreeDB2Element
{
    TARVIK_TREE_NODE_BODY(ATreeDB2DependentOnRoot)

protected:
    // A view, function, index or table node per row by its type letter, labelled
    // "<schema>.<name>".
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
