// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlTable, the node of one table (element type 303, images 419/92; stored
// parameters 0 the database, 1 the table). It holds the folders Columns and Indexes, in this order;
// the table form (template 51) opens from Add, Alter and a double click that does not expand; its
// drop sends DROP TABLE with the qualified name quoted, its extract is its table generator; the
// table maintenance commands are its own. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlTable : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlTable)
public:
    // Stored parameters database, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMySqlTable(const CString* pDatabase = nullptr, const CString* pTable = nullptr);

    // The family's menu, the row's items, then Check table, Analyze table and Repair table.
    void OnRClick() override;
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
