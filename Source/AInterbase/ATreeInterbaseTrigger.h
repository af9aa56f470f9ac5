// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTrigger, the node of one trigger (element type 513; stored
// parameters 0 schema, 1 the trigger, 2 its RDB$SYSTEM_FLAG as fetched; images 829/107, a system
// trigger - a check constraint's included - 363/87); it expands into "Dependent On". User-
// interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseTrigger : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseTrigger)
public:
    // Stored parameters schema, name, system flag (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseTrigger(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                   const CString* pSystemFlag = nullptr);
};
