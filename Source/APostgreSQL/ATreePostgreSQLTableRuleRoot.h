// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableRuleRoot, the folder of the rules on every table of the
// table's name (label 1037 "Rules") (element type 633, images 965/154; stored parameters 0 schema,
// 1 the table, 2 owner id). It counts its rows when it is inserted and lists them when it expands:
// one ATreePostgreSQLTableRule per rule, in name order. A row of the node kit. User-interface
// thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLTableRuleRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTableRuleRoot)
public:
    // Schema, owner id and the table, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLTableRuleRoot(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr,
                                          const CString* pName = nullptr);
};
