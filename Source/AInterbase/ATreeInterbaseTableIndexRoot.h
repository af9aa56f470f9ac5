// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTableIndexRoot, the folder "Indexes" of a table (string 387,
// images 424/98, element type 505; stored parameters 0 schema, 1 the table): the table's indexes as
// ATreeInterbaseIndex nodes, each handed its table. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseTableIndexRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseTableIndexRoot)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseTableIndexRoot(const CString* pSchema = nullptr, const CString* pTable = nullptr);
};
