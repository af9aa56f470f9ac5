// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseDomainRoot, the folder "Domains" (string 516, images 360/84,
// element type 506): every row of RDB$FIELDS in name order, as ATreeInterbaseDomain nodes; its menu
// and focus add "Add object" (32843, its own caption), which only sets create mode. User-interface
// thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseDomainRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseDomainRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseDomainRoot(const CString* pSchema = nullptr);
};
