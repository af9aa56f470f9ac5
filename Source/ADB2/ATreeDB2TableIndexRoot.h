// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableIndexRoot, the folder "Index" of a table (element type 836; stored
// parameters 0 schema, 1 the table; images 5259/189): the indexes defined on the table, each with
// its own index schema and labelled "<index schema>.<index name>", counted; Add object and Extract
// objects are enabled on focus. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2TableIndexRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2TableIndexRoot)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2TableIndexRoot(const CString* pSchema = nullptr, const CString* pTable = nullptr);
};
