// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseIndexRoot, the folder "Indexes" below the root (string 387,
// images 424/98, element type 503): every index of the database, system ones included, as
// ATreeInterbaseIndex nodes, each handed the table its row names. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseIndexRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseIndexRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseIndexRoot(const CString* pSchema = nullptr);
};
