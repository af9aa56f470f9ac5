// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: a table's two folders and the nodes each lists, each class a row of the node kit
// (ATreeVelocisTableFolders.cpp) registered under its class name. The folders store 0 the schema
// text, 1 the table, 2 the database id, and list what the catalogue holds of that table of that
// database; what they list (0 the schema text, 1 its name) has no children and shows no
// placeholder. User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

// Columns (848): the columns of syscolumn, systable and systypes, each labelled with its type
// (AVelocisUtil::FormatColumnLabel).
TARVIK_TREE_NODE(ATreeVelocisColumnRoot, ATreeVelocisElement);
TARVIK_TREE_NODE(ATreeVelocisColumn, ATreeVelocisElement);
// Indexes (849; element type 418, as an index node's): the indexes of sysindex and systable.
TARVIK_TREE_NODE(ATreeVelocisIndexRoot, ATreeVelocisElement);
TARVIK_TREE_NODE(ATreeVelocisIndex, ATreeVelocisElement);
