// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseProcedure, the node of one stored procedure (element type 511;
// stored parameters 0 schema, 1 the procedure, 2 its RDB$SYSTEM_FLAG as fetched; images 828/106, a
// system procedure 362/86); it expands into "Dependent Objects" and "Dependent On". User-interface
// thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseProcedure : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseProcedure)
public:
    // Stored parameters schema, name, system flag (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseProcedure(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                     const CString* pSystemFlag = nullptr);
};
