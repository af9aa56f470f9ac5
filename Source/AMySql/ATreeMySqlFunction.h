// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlFunction, the leaf of one user-defined function (element type 313,
// images 5317/202; stored parameters 0 the database, 1 the function). Focus makes its database the
// connection's current one and keeps quiet when the server refuses. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlFunction : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlFunction)
public:
    // Stored parameters database, function (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMySqlFunction(const CString* pDatabase = nullptr, const CString* pFunction = nullptr);

protected:
    BOOL SelectsOnFocus() const override { return TRUE; }
    BOOL ShowsSelectionError() const override { return FALSE; }
};
