// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseExceptionRoot, the folder "Exceptions" (string 887, images
// 866/128, element type 534): every exception in name order, as ATreeInterbaseException nodes.
// User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseExceptionRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseExceptionRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseExceptionRoot(const CString* pSchema = nullptr);
};
