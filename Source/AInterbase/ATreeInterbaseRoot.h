// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseRoot, the top node of one InterBase connection in the work
// bar's tree (element type 500, class name "ATreeInterbaseRoot", images 418/91, unconnected
// 957/146), a connection root of the node kit. It owns its AInterbaseConnection: it takes it from
// the login (AInterLoginDlg) or builds and connects it from its stored parameters (0 user,
// 1 password - kept secret -, 2 database, 3 server) when a project restores it or the user asks
// to reconnect. A clone shares the connection of the node it copies and never disconnects it. It
// expands into the nine folders Domains, Tables, Indexes, Views, Procedures, Triggers, Generators,
// Exceptions and Roles without a statement; its menu adds Disconnect database and, without a
// connection, Remove connection from project and Try to reconnect. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseRoot : public ATreeInterbaseElement
{
    // Stored parameters user, password, database, server, kept only when user, password and
    // database are all given.
    TARVIK_TREE_NODE_BODY(ATreeInterbaseRoot)
    // The database string of a reconnect: the path alone for a local database (server empty or
    // "(default)"), else "server:path".
    static CString BuildDatabaseString(const CString& server, const CString& database);
};
