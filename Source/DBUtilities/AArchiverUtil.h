// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: AArchiverUtil, what the SAND Searchable Archiver tree asks of its archive
// repository besides the connection. Without state.
#pragma once

#include "core/CString.h"

class AConnection;

class AArchiverUtil
{
public:
    // 1 when the archive holds at least one file of the table; 0 when it holds none or the
    // question failed (no message).
    int TableHasFiles(AConnection* pConnection, const CString& schema, const CString& table);
    // The repository's question for the table: names as literals, each quote doubled.
    static CString TableHasFilesSQL(const CString& schema, const CString& table);
};
