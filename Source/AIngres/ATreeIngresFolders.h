// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: the root's five folders and the nodes each lists, in the root's order, each class
// a row of the node kit (ATreeIngresFolders.cpp) registered under its class name. A folder stores
// the connect string (stored parameter 0), counts the rows of its catalogue when it is inserted and
// lists them when it expands; what it lists keeps 0 the connect string, 1 its name, 2 its owner,
// which is its schema, shows the second images when "$ingres" owns it and offers Browse data
// (all but the index). Element types, labels and images stand in the rows. User-interface thread
// only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

// Tables (901, label 520) of iitables; a table (902) opens, without a statement, into its
// "Columns", "Constraints" and "Index" folders (ATreeIngresTableFolders.h), which it hands its owner
// and name, and is dropped with "DROP TABLE owner.name".
TARVIK_TREE_NODE(ATreeIngresTableRoot, ATreeIngresElement);
TARVIK_TREE_NODE(ATreeIngresTable, ATreeIngresElement);
// Indexes (909, label 1797) of iitables; an index (910) lists its key columns of iiindex_columns
// (that owner's index) in key order, is dropped with "DROP INDEX owner.name", and its menu ends
// with a separator after the family's.
TARVIK_TREE_NODE(ATreeIngresIndexRoot, ATreeIngresElement);
TARVIK_TREE_NODE(ATreeIngresIndex, ATreeIngresElement);
// Views (903, label 522) of iitables; a view (904), a leaf, is dropped with "DROP VIEW owner.name".
TARVIK_TREE_NODE(ATreeIngresViewRoot, ATreeIngresElement);
TARVIK_TREE_NODE(ATreeIngresView, ATreeIngresElement);
// Procedures (911, label 518) of iiprocedures; a procedure (912), a leaf, is dropped with "DROP
// PROCEDURE owner.name".
TARVIK_TREE_NODE(ATreeIngresProcedureRoot, ATreeIngresElement);
TARVIK_TREE_NODE(ATreeIngresProcedure, ATreeIngresElement);
// Synonyms (907, label 675) of iisynonyms; a synonym (908), a leaf, is not dropped.
TARVIK_TREE_NODE(ATreeIngresSynonymRoot, ATreeIngresElement);
TARVIK_TREE_NODE(ATreeIngresSynonym, ATreeIngresElement);
