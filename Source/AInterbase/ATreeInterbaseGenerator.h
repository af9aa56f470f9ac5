// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseGenerator, the node of one generator (element type 515; stored
// parameters 0 schema, 1 the generator, 2 its RDB$SYSTEM_FLAG as fetched; images 830/108, a system
// generator - an identity column's included - 364/88); it expands into "Dependent Objects". User-
// interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseGenerator : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseGenerator)
public:
    // Stored parameters schema, name, system flag (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseGenerator(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                     const CString* pSystemFlag = nullptr);
};
