// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseException, the node of one exception (element type 535; stored
// parameters 0 schema, 1 the exception, 2 its RDB$SYSTEM_FLAG as fetched; images 866/128, a system
// exception 867/129); it expands into "Dependent Objects". User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseException : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseException)
public:
    // Stored parameters schema, name, system flag (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseException(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                     const CString* pSystemFlag = nullptr);
};
