// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AArchiverCursor, one statement on a SAND Searchable Archiver connection; it
// behaves as AAnalyticCursor in every call.
#pragma once

#include "Kernel/AAnalyticCursor.h"

class AArchiverCursor : public AAnalyticCursor
{
public:
    AArchiverCursor();
    // The statement is sent at once (Instantiate).
    AArchiverCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    ~AArchiverCursor() override;
};
