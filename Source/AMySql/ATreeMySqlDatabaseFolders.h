// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: a database's folders Tables and Functions and the nodes each lists (its Indexes
// folder stands with a table's folders, ATreeMySqlTableFolders), each class a row of the node kit
// (ATreeMySqlDatabaseFolders.cpp) registered under its class name. A folder keeps 0 the database;
// what it lists 0 the database, 1 its name. Element types, labels and images stand in the rows.
// User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

// Tables (520, element type 311): with its database made the connection's current one, the rows of
// SHOW TABLES LIKE '%' (what the client's table listing sends) as ATreeMySqlTable nodes, counted by
// the rows. Add object opens the table form (template 51); its extract is one table generator per
// table; its menu ends with the table maintenance.
TARVIK_TREE_NODE(ATreeMySqlTableRoot, ATreeMySqlElement);
// A table (303; stored parameters 0 the database, 1 the table). It holds the folders Columns and
// Indexes (ATreeMySqlTableFolders), in this order; the table form (template 51) opens from Add,
// Alter and a double click that does not expand; its drop sends DROP TABLE with the qualified name
// quoted, its extract is its table generator; the table maintenance commands are its own.
class ATreeMySqlTable : public ATreeMySqlElement
{
    TARVIK_TREE_NODE_BODY(ATreeMySqlTable)

    // DROP TABLE `database`.`table`: 5075 to the output bar and TRUE, or the server's text and
    // FALSE.
    BOOL OnDropObject() override;

    // The table maintenance: each builds its statement on the node's database and table and hands
    // it with the node's connection to a new maintenance report, which opens a list window of its
    // own that runs it and owns the report (a report whose window could not open is deleted).
    // nMode: 1 Quick, 2 Fast, 3 Changed, 4 Extended.
    void OnOptimizeTable() override;
    void OnAnalyzeTable() override;
    void OnCheckTable(int nMode) override;
    void OnRepairTable(int nMode) override;

    // The statements: OPTIMIZE TABLE, ANALYZE TABLE, CHECK TABLE and REPAIR TABLE with the
    // qualified name `database`.`table` (quoted identifiers) and, for check and repair, a blank
    // and the option word of the mode ("Quick", "Fast", "Changed", "Extended" for check; "Quick"
    // and "Extended" for repair), none for another mode.
    static CString OptimizeStatement(const CString& database, const CString& table);
    static CString AnalyzeStatement(const CString& database, const CString& table);
    static CString CheckStatement(const CString& database, const CString& table, int nMode);
    static CString RepairStatement(const CString& database, const CString& table, int nMode);
};
// Functions (602, element type 312): the user-defined functions of the server's registry, "SELECT
// name FROM mysql.func", the same below every database, as ATreeMySqlFunction leaves (313),
// counted by the rows. Focus on a function makes its database the connection's current one and
// keeps quiet when the server refuses.
TARVIK_TREE_NODE(ATreeMySqlFunctionRoot, ATreeMySqlElement);
TARVIK_TREE_NODE(ATreeMySqlFunction, ATreeMySqlElement);
