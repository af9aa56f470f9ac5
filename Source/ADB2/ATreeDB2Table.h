// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Table, the node of one table (element type 804; stored parameters 0 schema,
// 1 the table; images 5256/186). It expands into its "Columns", "Constraints", "Triggers" and "Index" folders
// without a statement, offers Browse data and enables it on focus, and drops its table ("DROP TABLE
// "<schema>"."<table>"", string 5075 on success). User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Table : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2Table)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2Table(const CString* pSchema = nullptr, const CString* pTable = nullptr);
};
