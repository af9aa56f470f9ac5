// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Tablespace, the leaf of one tablespace (element type 812; stored parameter
// 0 the tablespace, kept as its schema; images 5260/190). A double click that does not expand
// records it as the form element in alter mode. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Tablespace : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2Tablespace)
public:
    // Stored parameters tablespace (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2Tablespace(const CString* pTablespace = nullptr);
};
