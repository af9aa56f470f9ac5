// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: a table's five folders and the nodes each lists, in the table's order, each
// class a row of the node kit (ATreePostgreSQLTableFolders.cpp) registered under its class name.
// A folder keeps 0 schema, 1 the table, 2 owner id, what it lists 0 schema, 1 its name, 2 owner
// id (both made with schema, owner id and name); a folder counts its rows when it is inserted and
// lists them when it expands. Element types, labels and images stand in the rows. User-interface
// thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

#include <vector>

// Columns (1033): the table's user columns (dropped and system ones left out), in column order,
// labelled "<name> <type>" and " not null"; an index's key columns are such nodes as well.
TARVIK_TREE_NODE(ATreePostgreSQLTableColumnRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLTableColumn, ATreePostgreSQLElement);
// Constraints (1034): the table's check constraints.
TARVIK_TREE_NODE(ATreePostgreSQLTableConstraintRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLTableCheckConstraint, ATreePostgreSQLElement);
// Triggers (1035): the table's triggers, internal ones left out, labelled with name and firing
// text (the database's trigger folder lists such nodes too).
TARVIK_TREE_NODE(ATreePostgreSQLTableTriggerRoot, ATreePostgreSQLElement);
class ATreePostgreSQLTableTrigger : public ATreePostgreSQLElement
{
    TARVIK_TREE_NODE_BODY(ATreePostgreSQLTableTrigger)
    // The firing text of a trigger type (the server's bit mask): "(before|after row|statement - "
    // and the events insert, update, delete joined by " or " (a blank after delete), ")".
    static CString FiringText(int nType);
    // The label of a row of the table's trigger folder (name, type): "<name> <firing text>".
    static void NameFromRow(ATreeElement& child, const std::vector<CString>& row);
    // ... and of the database's trigger folder (name, type, table): " on Table <table>" appended.
    static void NameOnTableFromRow(ATreeElement& child, const std::vector<CString>& row);
};
// Indexes (1036): the table's indexes, labelled with the name and " (Unique)"; an index always
// shows its button and lists the columns of its key (an expression has none).
TARVIK_TREE_NODE(ATreePostgreSQLTableIndexRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLTableIndex, ATreePostgreSQLElement);
// Rules (1037): the rules on every table of the table's name.
TARVIK_TREE_NODE(ATreePostgreSQLTableRuleRoot, ATreePostgreSQLElement);
TARVIK_TREE_NODE(ATreePostgreSQLTableRule, ATreePostgreSQLElement);
