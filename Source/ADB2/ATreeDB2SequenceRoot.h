// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2SequenceRoot, the folder "Sequences" of a schema (element type 827; stored
// parameter 0 the schema; images 5272/198; multi-selection mask 1024): one leaf per row of
// sysibm.syssequences of the schema, counted by the same condition; its menu offers Extract
// objects and "Insert a new sequence", both enabled on focus. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2SequenceRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2SequenceRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2SequenceRoot(const CString* pSchema = nullptr);
};
