// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverRoot, the top node of one SAND Searchable Archiver connection
// in the work bar's tree (element type 1100, class name "ATreeArchiverRoot", images 5361/229,
// unconnected 5385/245), a connection root of the node kit in the Archiver family, with the SAND
// label and log-in of ATreeAnalyticRoot. It owns its AArchiverConnection, taken from the login
// (AArchiverLoginDlg) or logged in from its stored parameters (0 user, 1 password - kept secret -,
// 2 database, 3 host, 4 port). Its label is not numbered. It expands, without a statement, into
// Schemas and then Authorizations; its menu offers Disconnect and, without a connection, "Remove
// connection from project" and "Try to reconnect". Trace lines name its steps. User-interface
// thread only.
#pragma once

#include "AArchiver/ATreeArchiverElement.h"

class ATreeArchiverRoot : public ATreeArchiverElement
{
    // Stored parameters (0 user, 1 password, 2 database, 3 host, 4 port) only when user,
    // password and database are all given.
    TARVIK_TREE_NODE_BODY(ATreeArchiverRoot)
    ~ATreeArchiverRoot() override;
};
