// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTriggerRoot, the folder "Triggers" (string 521, images 829/107,
// element type 512): every trigger of every table and the system triggers, as ATreeInterbaseTrigger
// nodes. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseTriggerRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseTriggerRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseTriggerRoot(const CString* pSchema = nullptr);
};
