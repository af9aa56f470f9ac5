// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseGeneratorRoot, the folder "Generators" (string 517, images
// 830/108, element type 514): every generator, as ATreeInterbaseGenerator nodes. User-interface
// thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseGeneratorRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseGeneratorRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseGeneratorRoot(const CString* pSchema = nullptr);
};
