// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: a database's two folders and the nodes each lists, each class a row of the node
// kit (ATreeVelocisDatabaseFolders.cpp) registered under its class name. The folders store 0 the
// schema text, 1 the database id, and list what systable and sysview hold of that database.
// User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

// Tables (513): one table node per row (0 the schema text, 1 the table, 2 the database id); a
// table opens, without a statement, into its "Columns" and "Indexes" folders
// (ATreeVelocisTableFolders.h), which it hands its name and database id, and offers Browse data
// and enables it on focus.
TARVIK_TREE_NODE(ATreeVelocisTableRoot, ATreeVelocisElement);
TARVIK_TREE_NODE(ATreeVelocisTable, ATreeVelocisElement);
// Views (514; element type 407, as a view node's): one view node per row.
TARVIK_TREE_NODE(ATreeVelocisViewRoot, ATreeVelocisElement);
TARVIK_TREE_NODE(ATreeVelocisView, ATreeVelocisElement);
