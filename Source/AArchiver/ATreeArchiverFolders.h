// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: the Archiver root's two folders and the nodes each lists, in the root's
// order, each class a row of the node kit (ATreeArchiverFolders.cpp) registered under its class
// name. Nothing of them creates anything. User-interface thread only.
#pragma once

#include "AArchiver/ATreeArchiverElement.h"

// "Schemas" (element type 1103, label 665; no stored parameters; images 5387/246): the schemas of
// the archive repository (sds_repository.sds_table), each once, sorted by name; a refused listing
// shows the server's text in the error box. A schema (1104; stored parameter 0 the schema) opens,
// without a statement, into its Tables folder (ATreeArchiverSchemaFolders.h).
TARVIK_TREE_NODE(ATreeArchiverSchemaRoot, ATreeArchiverReadOnlyElement);
TARVIK_TREE_NODE(ATreeArchiverSchema, ATreeArchiverReadOnlyElement);
// "Authorizations" (1105, label 1917; images 5388/247): system.authorizations, sorted by name; a
// refused listing shows the server's text in the error box. An authorization (1106; 0 its name)
// has no children: a placeholder only while children are not counted, which its expansion removes.
TARVIK_TREE_NODE(ATreeArchiverUserRoot, ATreeArchiverReadOnlyElement);
TARVIK_TREE_NODE(ATreeArchiverUser, ATreeArchiverReadOnlyElement);
