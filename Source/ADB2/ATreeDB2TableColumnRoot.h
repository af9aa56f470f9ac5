// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableColumnRoot, the folder "Columns" of a table (element type 829; stored
// parameters 0 schema, 1 the table; images 5391/251): one leaf per column of syscat.columns in
// colno order, labelled with its name, type, length and nullability (ADB2Util::FormatColumnType),
// counted. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2TableColumnRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2TableColumnRoot)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2TableColumnRoot(const CString* pSchema = nullptr, const CString* pTable = nullptr);
};
