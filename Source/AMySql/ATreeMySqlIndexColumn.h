// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlIndexColumn, the leaf of one column of an index (element type 308,
// images 422/95; stored parameter 0 the database), named with the column by its index node; a
// folder of the kit, so that name restrictions and the valid rule never hide it. Focus makes its
// database the connection's current one. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlIndexColumn : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlIndexColumn)
public:
    // Stored parameters database (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMySqlIndexColumn(const CString* pDatabase = nullptr);

protected:
    BOOL SelectsOnFocus() const override { return TRUE; }
};
