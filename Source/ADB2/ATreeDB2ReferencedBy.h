// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2ReferencedBy, under a primary key a foreign key that refers to it (element
// type 842; stored parameters 0 the referring key's schema, 1 its name, 2 its table; images
// 5402/262), named "Ref by: <schema>.<table> (<key>)" by the primary key. It lists the key's
// column list of syscat.references; never counted. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2ReferencedBy : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2ReferencedBy)
public:
    // Stored parameters schema, constraint, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2ReferencedBy(const CString* pSchema = nullptr, const CString* pConstraint = nullptr,
                                  const CString* pTable = nullptr);
};
