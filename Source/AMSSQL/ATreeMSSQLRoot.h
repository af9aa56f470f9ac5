// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: the top of the SQL Server tree, each class a row of the node kit
// (ATreeMSSQLRoot.cpp) registered under its class name.
//
// ATreeMSSQLRoot is the top node of one SQL Server connection in the work bar's tree (element type
// 700, images 955/145, unconnected 959/148, reconnected 162), a connection root of the node kit. It
// owns its AMSSQLConnection: it takes it from the login (AMSSQLLoginDlg) or builds and connects it
// from its stored parameters (0 user, 1 password - kept secret -, 2 server, 3 authentication, ""
// when not given; kept only when the first three are given) when a saved profile or a project names
// them or the user asks to reconnect. It hands its nodes the connection texts user, password,
// server, server and authentication (1 to 5), after a login and a reconnect alike. It expands into
// the one folder "Databases" (ATreeMSSQLDatabaseRoot). A clone shares the connection of the node it
// copies and never disconnects it.
//
// ATreeMSSQLDatabaseRoot, the Databases folder (701, label 1052), stores nothing and lists the
// server's databases, read in master whatever database the connection was in; Add object opens the
// database form (template 59).
//
// ATreeMSSQLDatabase, one database (702, images 979/162, labelled with its name; stored parameter
// 0 the database). It holds its folders Tables, Triggers, Indexes, Views, Procedures, User Types,
// Rules, Users, Roles and Files, in this order, and in msdb (any letter case) also Jobs
// (ATreeMSSQLDatabaseFolders.h); it sends no statement itself. Add object opens the database form
// in create mode; Alter database and a double click that does not expand open it in alter mode;
// Drop database is offered but does nothing. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

TARVIK_TREE_NODE(ATreeMSSQLRoot, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLDatabaseRoot, ATreeMSSQLElement);

class ATreeMSSQLDatabase : public ATreeMSSQLElement
{
    TARVIK_TREE_NODE_BODY(ATreeMSSQLDatabase)

    // The database form in alter mode on this database (the work tree's double click when it does
    // not expand).
    void OnAlterObject() override;
    // Sends nothing and answers FALSE: the node stays.
    BOOL OnDropObject() override;
};
