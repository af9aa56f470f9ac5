// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: the root's three folders and the nodes each lists, in the root's order,
// each class a row of the node kit (ATreeNORQFolders.cpp) registered under its class name. A folder
// (stored parameter 0 the schema, empty below a root) lists the rows of the data dictionary's
// DATADICTIONARY.NORQ_* list in name order and counts them for its label; what it lists keeps 0
// the schema, 1 its name, and is a leaf whose expand button goes when it is expanded (no form, no
// drop statement, no menu entries of its own). User-interface thread only.
#pragma once

#include "ANORQ/ATreeNORQElement.h"

// Tables (string 520, element type 1201, images 5405/264): the foundation objects; no context
// menu at all, not even the family's (its item is not selected either). A table: 1202.
TARVIK_TREE_NODE(ATreeNORQTableRoot, ATreeNORQElement);
TARVIK_TREE_NODE(ATreeNORQTable, ATreeNORQElement);
// Views (522, 1205, images 5408/267): Add object opens the view form (template 66). A view: 1206.
TARVIK_TREE_NODE(ATreeNORQViewRoot, ATreeNORQElement);
TARVIK_TREE_NODE(ATreeNORQView, ATreeNORQElement);
// Synonyms (675, 1207, images 5412/268): Add object opens the synonym form (template 67). A
// synonym: 1208.
TARVIK_TREE_NODE(ATreeNORQSynonymRoot, ATreeNORQElement);
TARVIK_TREE_NODE(ATreeNORQSynonym, ATreeNORQElement);
