// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2ProcedureRoot, the folder "Procedures" of a schema (element type 821;
// stored parameter 0 the schema; images 5265/195): one leaf per row of syscat.procedures of the
// schema, counted; its menu offers Extract objects and "Insert a new procedure", both enabled on
// focus. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2ProcedureRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2ProcedureRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2ProcedureRoot(const CString* pSchema = nullptr);
};
