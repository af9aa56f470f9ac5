// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlColumn, the leaf of one column (element type 304, images 422/95; stored
// parameters 0 the database, 1 the column, its object name), labelled with the description its
// folder built. Focus makes its database the connection's current one. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlColumn : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlColumn)
public:
    // Stored parameters database, column (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMySqlColumn(const CString* pDatabase = nullptr, const CString* pColumn = nullptr);

protected:
    BOOL SelectsOnFocus() const override { return TRUE; }
};
