// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTriggerRoot, the folder of the triggers on the tables the
// owner of the connected database owns, internal ones left out (label 1035 "Triggers") (element
// type 637, images 963/152; stored parameters 0 schema (the connection's server text), 1 owner id).
// It counts its rows when it is inserted and lists them when it expands: one
// ATreePostgreSQLTableTrigger per trigger, labelled with its name, its firing text, " on Table "
// and its table. A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLTriggerRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTriggerRoot)
public:
    // Schema and owner id (none: the project reader's, which hands the parameters over through
    // InitializeClass).
    explicit ATreePostgreSQLTriggerRoot(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr);
};
