// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableTriggerRoot, the folder "Triggers" of a table (element type 835; stored
// parameters 0 schema, 1 the table; images 5258/188): the triggers defined on the table, each with
// its own trigger schema, counted; Add object and Extract objects are enabled on focus.
// User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2TableTriggerRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2TableTriggerRoot)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2TableTriggerRoot(const CString* pSchema = nullptr, const CString* pTable = nullptr);
};
