// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLViewRoot, the folder of the views the owner of the connected
// database owns (label 991 "Views") (element type 624, images 888/144; stored parameters 0 schema
// (the connection's server text), 1 owner id). It counts its rows when it is inserted and lists
// them when it expands: one ATreePostgreSQLView per view, in name order. A row of the node kit.
// User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLViewRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLViewRoot)
public:
    // Schema and owner id (none: the project reader's, which hands the parameters over through
    // InitializeClass).
    explicit ATreePostgreSQLViewRoot(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr);
};
