// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlRoot, the top node of one MySQL connection in the work bar's tree
// (element type 300, class name "ATreeMySqlRoot", images 228/47, unconnected 244/54), a
// connection root of the node kit. It owns its AMySqlConnection: it takes it from the login
// (AMySqlLoginDlg) or builds and connects it from its stored parameters (0 host, 1 port, 2 user,
// 3 password - kept secret -, 4 database, 5 client library path) when a saved profile is opened,
// a project restores it or the user asks to reconnect. After connecting it selects its database.
// A project file never chooses the client library: a root restored from one loads the
// MySQLLibraryPath setting (or the default library). It expands, without a statement, into its
// database (ATreeMySqlDatabase) when it has one, else the folder "Databases", and then "Users";
// its extract is every database's tables and indexes and every user. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlRoot : public ATreeMySqlElement
{
    // Keeps the six texts as stored parameters 0-5 when the first five are given (no library
    // path: empty); then the class initialisation with no array.
    TARVIK_TREE_NODE_BODY(ATreeMySqlRoot)

    // The library a reconnect loads: the stored path, or empty (the setting or the default) for a
    // root restored from a project file.
    CString GetReconnectLibraryPath() const;

    // Every database's tables and indexes, then (when that worked) every user, on the extract
    // list (AMySqlUtil); the last result.
    BOOL OnExtractObject() override;

protected:
    // Selects the database (a clone's on the shared connection). A database the server refuses:
    // its box, the connection goes and, while a project loads, the node stays as
    // "(No connection to MySQL server)"; FALSE.
    BOOL PrepareRoot(AWorkTree* pTree, ATreeElement* pParent) override;
};
