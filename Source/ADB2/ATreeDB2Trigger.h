// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Trigger, the node of one trigger (element type 804, as the table's and the
// index's; stored parameters 0 the trigger schema, 1 the trigger; images 5258/188). It expands into
// "Dependent On" and drops its trigger ("DROP TRIGGER "<schema>"."<trigger>"", string 5068 on success).
// User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Trigger : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2Trigger)
public:
    // Stored parameters schema, name (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2Trigger(const CString* pSchema = nullptr, const CString* pName = nullptr);
};
