// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTableRoot, the folder "Tables" (string 520, images 420/93,
// element type 501): every relation without a view source, system tables included, as
// ATreeInterbaseTable nodes in name order; counted by its COUNT. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseTableRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseTableRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseTableRoot(const CString* pSchema = nullptr);
};
