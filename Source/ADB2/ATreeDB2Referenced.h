// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Referenced, under a foreign key the key it refers to (element type 841;
// stored parameters 0 schema, 1 the foreign key, 2 its table; images 5401/261), named
// "Ref: <schema>.<table> (<key>)" by the foreign key. It lists the foreign key's column list of
// syscat.references; never counted. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Referenced : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2Referenced)
public:
    // Stored parameters schema, constraint, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2Referenced(const CString* pSchema = nullptr, const CString* pConstraint = nullptr,
                                const CString* pTable = nullptr);
};
