// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverTable, the node of one archived table (element type 1102;
// stored parameters 0 the schema, 1 the table, 2 whether it has archive files, "TRUE" or
// "FALSE"; images 5386/248 with archive files, 5363/230 without). It expands, without a
// statement, into its Columns folder; its menu and focus offer Browse data. User-interface thread
// only.
#pragma once

#include "AArchiver/ATreeArchiverElement.h"

class ATreeArchiverTable : public ATreeArchiverElement
{
    DECLARE_DYNCREATE(ATreeArchiverTable)
public:
    // Keeps the values as the stored parameters (the flag as "TRUE" or "FALSE") only when schema
    // and table are given (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeArchiverTable(const CString* pSchema = nullptr, const CString* pTable = nullptr,
                                BOOL bHasArchiveFiles = FALSE);
    // Creates nothing.
    void OnNewObject() override {}
    BOOL HasArchiveFiles() const { return StoredValue(2) == "TRUE"; }
};
