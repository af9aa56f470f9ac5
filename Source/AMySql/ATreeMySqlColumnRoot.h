// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlColumnRoot, the folder "Columns" of a table (string 383, images 422/95,
// element type 305; stored parameters 0 the database, 1 the table): with its database made the
// connection's current one, the rows of DESCRIBE with the table quoted as ATreeMySqlColumn leaves,
// each labelled "<field> <type> <not null or nothing> " and counted by the rows. Focus selects its
// database. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlColumnRoot : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlColumnRoot)
public:
    // Stored parameters database, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMySqlColumnRoot(const CString* pDatabase = nullptr, const CString* pTable = nullptr);

protected:
    CString WorkingDatabase() const override { return StoredValue(0); }
    BOOL SelectsOnFocus() const override { return TRUE; }
    // Each row gets its label as column 6: "%s %s %s %s" of field, type, "not null" unless the
    // column allows NULL, and an empty fourth part.
    std::function<void(CatalogueRow& row)> RowWork() const override;
};
