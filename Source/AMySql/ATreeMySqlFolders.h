// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: the folders of a connection root and the nodes each lists, in the root's order,
// each class a row of the node kit (ATreeMySqlFolders.cpp) registered under its class name: the
// login database itself or the folder of every database, then the users. Element types, labels
// and images stand in the rows. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

// Databases (385, element type 301, below a root logged in without a database, no stored
// parameters): one ATreeMySqlDatabase per row of "SHOW DATABASES ", counted by the rows; its menu
// adds Extract objects and Create MySQL database.
class ATreeMySqlDatabaseRoot : public ATreeMySqlElement
{
    TARVIK_TREE_NODE_BODY(ATreeMySqlDatabaseRoot)
    // Every table and index of every database on the extract list (AMySqlUtil).
    BOOL OnExtractObject() override;
};
// A database (301; stored parameter 0 the database, its schema), labelled with its name. Each
// expansion first makes it the connection's current database; it holds the folders Tables,
// Indexes (of every table) and Functions (ATreeMySqlDatabaseFolders), in this order.
class ATreeMySqlDatabase : public ATreeMySqlElement
{
    TARVIK_TREE_NODE_BODY(ATreeMySqlDatabase)
    // The name the creator gave it, else the database.
    CString BuildLabel() override;
    // DROP DATABASE with the name quoted: 331 to the output bar and TRUE, or 332 and the server's
    // text and FALSE.
    BOOL OnDropObject() override;
    // Every table and index of the database on the extract list (AMySqlUtil).
    BOOL OnExtractObject() override;
    // The row's expand hook: with a connection that is not busy, the database selected (a
    // refusal: the connection's box, nothing made), then the row's folders once.
    static void SelectThenExpandFolders(ATreeElement& node);
};
// Users (660, element type 309, the last child of a root, no stored parameters): one
// ATreeMySqlUser per distinct user name of the server's account table, trimmed, the empty name
// shown as "(Anonymous)" (string 712) and kept empty as the object name; counted by
// COUNT(DISTINCT user). Add object opens the user form (template 36).
class ATreeMySqlUserRoot : public ATreeMySqlElement
{
    TARVIK_TREE_NODE_BODY(ATreeMySqlUserRoot)
    // One user generator per name on the extract list (AMySqlUtil).
    BOOL OnExtractObject() override;
};
// A user name (310; stored parameters 0 the schema, empty, 1 the user name, empty for the
// anonymous accounts): every account of that name on any host is this one node. The user form
// opens from Add, Alter and a double click that does not expand; its extract is its user
// generator.
class ATreeMySqlUser : public ATreeMySqlElement
{
    TARVIK_TREE_NODE_BODY(ATreeMySqlUser)
    // AMySqlUtil::DropUser with the user name: TRUE when every account of it was dropped.
    BOOL OnDropObject() override;
};
