// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLOperatorRoot, the folder of the operators the owner of the
// connected database owns (label 988 "Operators") (element type 619, images 884/139; stored
// parameters 0 schema (the connection's server text), 1 owner id). It counts its rows when it is
// inserted and lists them when it expands: one ATreePostgreSQLOperator per operator, labelled with
// its name and its function. A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLOperatorRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLOperatorRoot)
public:
    // Schema and owner id (none: the project reader's, which hands the parameters over through
    // InitializeClass).
    explicit ATreePostgreSQLOperatorRoot(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr);
};
