// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: a database's folders and the nodes each lists, in the database's order, each
// class a row of the node kit (ATreeMSSQLDatabaseFolders.cpp) registered under its class name. A
// folder stores 0 the database (its schema), counts its rows when it is inserted and lists them
// when it expands, all in its database; what it lists keeps 0 the database, 1 its name. Element
// types, labels and images stand in the rows; the procedure folder's procedures are in
// ATreeMSSQLProcedure.h. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

// Tables (label 1056): the base tables with their owners and the system tables, in name order,
// children made on demand; extract-all gives a table generator (AMSSQLTableDDL) per table.
TARVIK_TREE_NODE(ATreeMSSQLTableRoot, ATreeMSSQLElement);
// One table (element type 704, images 972/155, labelled with its bare name; stored parameters 0 the
// database, 1 the table, 2 its owner - dbo when a project file names none). It holds the folders
// Columns, Constraints, Triggers and Indexes, in this order, made also while a project is read
// (ATreeMSSQLTableFolders.h); its extract is its table generator; Browse data and Publish object
// to Oracle are offered.
class ATreeMSSQLTable : public ATreeMSSQLTablePart
{
    TARVIK_TREE_NODE_BODY(ATreeMSSQLTable)

    // DROP TABLE [database].[owner].[table]: string 5075 with database and table to the output
    // bar and TRUE, or the server's text there and FALSE (the node stays). The parent's count
    // stays as it was.
    BOOL OnDropObject() override;
    // TRUNCATE TABLE [database].[owner].[table]: string 1790 with the table, or the server's text,
    // to the output bar; 0 either way, the node and its children stay.
    int OnTruncateObject() override;
};
// Triggers (1296) of the database, children made on demand: "<name> (<operations>) on Table
// <table>"; a trigger (stored parameters 0 the database, 1 the trigger) answers -1 while counting
// is off and 0 otherwise, and its expansion only sorts (with a connection that is not busy).
TARVIK_TREE_NODE(ATreeMSSQLTriggerRoot, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLTrigger, ATreeMSSQLElement);
// Indexes (1298) of the database: "<index> (Unique) on <table>"; an index (0 the database, 1 the
// index, 2 its table) lists the columns of its key with their definitions, of every index of its
// name when it does not know its table.
TARVIK_TREE_NODE(ATreeMSSQLIndexRoot, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLIndex, ATreeMSSQLElement);
// Views (1058), children made on demand; Browse data in a view's menu and enabled on focus.
TARVIK_TREE_NODE(ATreeMSSQLViewRoot, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLView, ATreeMSSQLElement);
// Procedures (1053): Add object opens the new-procedure dialog and the editor.
class ATreeMSSQLProcedureRoot : public ATreeMSSQLElement
{
    TARVIK_TREE_NODE_BODY(ATreeMSSQLProcedureRoot)

    // A new procedure from the new-procedure dialog, in the editor.
    void OnNewObject() override;
};
// User types (1538), rules (1055) and users (1057) with database access; a type, a rule or a user
// does nothing at all when it expands (its item is not even selected).
TARVIK_TREE_NODE(ATreeMSSQLUserTypeRoot, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLUserType, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLRuleRoot, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLRule, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLUserRoot, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLUser, ATreeMSSQLElement);
// Roles (1054); a role holds the folder of its members (1057, ATreeMSSQLRoleUserRoot: 0 the
// database, 1 the role), whose rows are counted, each member an ATreeMSSQLUser.
TARVIK_TREE_NODE(ATreeMSSQLRoleRoot, ATreeMSSQLElement);
class ATreeMSSQLRole : public ATreeMSSQLElement
{
    TARVIK_TREE_NODE_BODY(ATreeMSSQLRole)

    // The kit's insertion with the expand button, then the count 1 (its one folder) in the label.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    BOOL InsertsInBlocks() const override { return FALSE; } // its own insertion
};
TARVIK_TREE_NODE(ATreeMSSQLRoleUserRoot, ATreeMSSQLElement);
// Files (1366), each named with its logical name right-trimmed.
TARVIK_TREE_NODE(ATreeMSSQLFileRoot, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLFile, ATreeMSSQLElement);
// Jobs (1783), in msdb only: "<job> (<outcome of its latest day of runs>)".
TARVIK_TREE_NODE(ATreeMSSQLJobRoot, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLJob, ATreeMSSQLElement);
