// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlTableRoot, the folder "Tables" of a database (string 520, images 419/92,
// element type 311; stored parameter 0 the database): with its database made the connection's
// current one, the rows of SHOW TABLES LIKE '%' (what the client's table listing sends) as
// ATreeMySqlTable nodes, counted by the rows. Add object opens the table form (template 51); its
// extract is one table generator per table. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlTableRoot : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlTableRoot)
public:
    // Stored parameters database (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMySqlTableRoot(const CString* pDatabase = nullptr);

    // The family's menu, the row's items, then Check table, Analyze table and Repair table.
    void OnRClick() override;

protected:
    CString WorkingDatabase() const override { return StoredValue(0); }
};
