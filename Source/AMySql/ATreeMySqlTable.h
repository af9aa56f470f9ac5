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
};
