// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLFunctionRoot, the folder of the functions the owner of the
// connected database owns, aggregates left out (label 986 "Functions") (element type 615, images
// 882/135; stored parameters 0 schema (the connection's server text), 1 owner id). It counts its
// rows when it is inserted and lists them when it expands: one ATreePostgreSQLFunction per
// function, in name order. A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLFunctionRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLFunctionRoot)
public:
    // Schema and owner id (none: the project reader's, which hands the parameters over through
    // InitializeClass).
    explicit ATreePostgreSQLFunctionRoot(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr);
};
