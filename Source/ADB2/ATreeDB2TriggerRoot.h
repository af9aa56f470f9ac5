// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TriggerRoot, the folder "Triggers" of a schema (element type 803, as the
// table folder's; stored parameter 0 the schema; images 5258/188): the triggers whose trigger
// schema is the schema, counted; its menu offers Extract objects and "Insert a new trigger", both
// enabled on focus. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2TriggerRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2TriggerRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2TriggerRoot(const CString* pSchema = nullptr);
};
