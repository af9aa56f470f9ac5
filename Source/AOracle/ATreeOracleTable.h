// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTable, the node of one table in the Oracle tree (class name
// "ATreeOracleTable", element type 128, images 153/9, multi-select 5185: drop, drop unused
// columns, extract and truncate; stored parameters 0 the owner, 1 the table name, which are its
// schema and object name), an object node of the node kit that follows the object node pattern:
// the table form (AOracleTableDlg) on a double click, Add object and Alter object, "DROP TABLE",
// one AOracleTableDDL for Extract objects. Expanded it shows, without a statement, its columns,
// constraints, triggers and indexes (the trigger and index folders also hold the table's name),
// the grants made on it, the objects it depends on and the objects that depend on it. Beyond the
// pattern: its drop leaves the project and the parent folder's count as they are; Truncate object
// (8870) runs "TRUNCATE TABLE" and Drop unused columns (32941) "ALTER TABLE ... DROP UNUSED
// COLUMNS", which refreshes the node; Browse data (32837) is the main frame's. User-interface
// thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTable : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTable)
public:
    enum : int
    {
        kElementType = 128,
    };

    // Owner and table name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleTable(const CString* pOwner = nullptr, const CString* pName = nullptr);

    // "DROP TABLE <schema>.<name>" (each name quoted as Oracle needs it) on the node's connection;
    // the output bar gets the server's text (FALSE) or "Table <schema>.<name> has been dropped"
    // with the names as stored (TRUE). Neither the project nor the parent folder's count changes.
    BOOL OnDropObject() override;
    // "TRUNCATE TABLE <schema>.<name>" (names quoted as for the drop); the output bar gets the
    // server's text or "Table <schema>.<name> has been truncated" with the names as the statement
    // carries them. The node stays as it is. FALSE in every case (the caller does not use it).
    int OnTruncateObject() override;
    // "ALTER TABLE <schema>.<name> DROP UNUSED COLUMNS": the server's text in the output bar, or
    // "Unused columns in table <schema>.<name> has been dropped ..." added to it without bringing
    // it forward; then, whatever the outcome, the node refreshed (its folders made anew).
    void OnDropUnusedColumns() override;
};
