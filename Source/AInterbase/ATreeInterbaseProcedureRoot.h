// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseProcedureRoot, the folder "Procedures" (string 518, images
// 828/106, element type 510): every stored procedure, system ones included, as
// ATreeInterbaseProcedure nodes in name order. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseProcedureRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseProcedureRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseProcedureRoot(const CString* pSchema = nullptr);
};
