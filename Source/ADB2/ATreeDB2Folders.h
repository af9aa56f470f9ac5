// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: the root's six folders and the nodes each lists, in the root's order, each class a
// row of the node kit (ATreeDB2Folders.cpp) registered under its class name. The folders store
// nothing; each listing folder counts the rows of its catalogue when it is inserted and lists them
// when it expands; what they list keeps its name as stored parameter 0 (its schema). Element
// types, labels and images stand in the rows. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

// Bufferpools (813, label 1441): one leaf per row of syscat.bufferpools.
TARVIK_TREE_NODE(ATreeDB2BufferpoolRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2Bufferpool, ATreeDB2Element);
// Schemas (801, label 665, multi-selection mask 1024): one schema per row of SYSCAT.schemata; Add
// object and Extract objects are enabled on focus.
TARVIK_TREE_NODE(ATreeDB2SchemaRoot, ATreeDB2Element);
// A schema (802, mask 1025) opens, without a statement, into Tables, Triggers, Indexes, Views,
// Sequences, Procedures, Functions and Packages (ATreeDB2SchemaFolders.h); Add, Alter, Drop and
// Extract objects are enabled on focus.
class ATreeDB2Schema : public ATreeDB2Element
{
    TARVIK_TREE_NODE_BODY(ATreeDB2Schema)

protected:
    // DROP SCHEMA "<schema>" RESTRICT (a statement of the call interface takes no terminator).
    CString DropStatement() override;
};
// Systemcatalogs (815, label 1442): the catalogue views of schema SYSCAT as leaves.
TARVIK_TREE_NODE(ATreeDB2SystemcatalogRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2Systemcatalog, ATreeDB2Element);
// Tablespaces (811, label 682): one leaf per row of syscat.tablespaces; its menu offers Extract
// objects and "Insert a new tablespace", both enabled on focus. A double click on a tablespace
// that does not expand records it as the form element in alter mode.
TARVIK_TREE_NODE(ATreeDB2TablespaceRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2Tablespace, ATreeDB2Element);
// Usergroups (819, label 1443) and Users (817, label 660) run no statement and stay empty; their
// menus offer Extract objects and "Insert a new user", both enabled on focus.
TARVIK_TREE_NODE(ATreeDB2UsergroupRoot, ATreeDB2Element);
TARVIK_TREE_NODE(ATreeDB2UserRoot, ATreeDB2Element);
