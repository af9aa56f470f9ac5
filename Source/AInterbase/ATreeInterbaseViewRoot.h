// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseViewRoot, the folder "Views" (string 522, images 827/105,
// element type 508): every relation with a view source, as ATreeInterbaseView nodes in name order.
// User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseViewRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseViewRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseViewRoot(const CString* pSchema = nullptr);
};
