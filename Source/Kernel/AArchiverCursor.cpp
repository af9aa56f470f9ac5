// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the SAND Searchable Archiver cursor.
#include "Kernel/AArchiverCursor.h"

AArchiverCursor::AArchiverCursor() = default;

AArchiverCursor::AArchiverCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
    : AAnalyticCursor(pConnection, pStatement, bShowErrors)
{
}

AArchiverCursor::~AArchiverCursor() = default;
