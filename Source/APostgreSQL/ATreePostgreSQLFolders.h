// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: the root's thirteen folders and the nodes each lists, in the root's order,
// each class a row of the node kit (ATreePostgreSQLFolders.cpp) registered under its class name.
// The owner's ten folders (stored parameters 0 schema, the connection's server text, 1 owner id)
// count their rows when they are inserted and list them when they expand, system schemas left
// out; what they list keeps 0 schema, 1 its name, 2 owner id (made with schema, owner id and
// name). The server's three folders (databases, groups, users) store nothing and list the whole
// server's. Element types, labels and images stand in the rows. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

// Aggregates (label 985) and one aggregate, labelled with its name and its transition function.
TARVIK_TREE_NODE(ATreePostgreSQLAggregateRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLAggregate, ATreePostgreSQLElement);
// Functions (986), aggregates left out, and one function (overloads share their name).
TARVIK_TREE_NODE(ATreePostgreSQLFunctionRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLFunction, ATreePostgreSQLElement);
// Languages (987) of the database, whoever owns them: "<name> - <call handler>".
TARVIK_TREE_NODE(ATreePostgreSQLLanguageRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLLanguage, ATreePostgreSQLElement);
// Operators (988): "<name> - <function>".
TARVIK_TREE_NODE(ATreePostgreSQLOperatorRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLOperator, ATreePostgreSQLElement);
// Sequences (989).
TARVIK_TREE_NODE(ATreePostgreSQLSequenceRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLSequence, ATreePostgreSQLElement);
// Tables (984); a table opens into its five folders (ATreePostgreSQLTableFolders.h), and Browse
// data (32837) is in its menu and enabled on focus.
TARVIK_TREE_NODE(ATreePostgreSQLTableRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLTable, ATreePostgreSQLElement);
// Indexes (1036) on the owner's tables, each with its own owner id: "<index> on <table>" and
// " (Unique)"; an index always shows its button and lists the columns of its key.
TARVIK_TREE_NODE(ATreePostgreSQLIndexRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLIndex, ATreePostgreSQLElement);
// Triggers (1035) on the owner's tables, internal ones left out: ATreePostgreSQLTableTrigger
// nodes labelled with name, firing text and " on Table <table>".
TARVIK_TREE_NODE(ATreePostgreSQLTriggerRoot, ATreePostgreSQLElement);
// Types (990).
TARVIK_TREE_NODE(ATreePostgreSQLTypeRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLType, ATreePostgreSQLElement);
// Views (991); Browse data (32837) in a view's menu and enabled on focus.
TARVIK_TREE_NODE(ATreePostgreSQLViewRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLView, ATreePostgreSQLElement);
// Databases (981) of the server: stored parameters 0 the name (its schema), 1 its owner id, 2
// whether it accepts connections ("TRUE"/"FALSE"); one that refuses them shows 878/138.
TARVIK_TREE_NODE(ATreePostgreSQLDatabaseRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLDatabase, ATreePostgreSQLElement);
// Groups (983) and Users (982) of the server: 0 the folder's schema (empty), 1 the name.
TARVIK_TREE_NODE(ATreePostgreSQLUsergroupRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLUsergroup, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLUserRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLUser, ATreePostgreSQLElement);
