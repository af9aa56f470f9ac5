// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableTriggerRoot, the folder of a table's triggers, internal
// ones left out (label 1035 "Triggers") (element type 629, images 963/152; stored parameters 0
// schema, 1 the table, 2 owner id). It counts its rows when it is inserted and lists them when it
// expands: one ATreePostgreSQLTableTrigger per trigger, labelled with its name and its firing text.
// A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLTableTriggerRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTableTriggerRoot)
public:
    // Schema, owner id and the table, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLTableTriggerRoot(const CString* pSchema = nullptr,
                                             const CString* pOwnerId = nullptr,
                                             const CString* pName = nullptr);
};
