// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Windows and controls: ASaveFailure, the one report of a text file that could not be written
// (string 5022 "File %s could not be saved.\n%s" with the path and the system's reason for the
// last error), shared by the SQL editor's document and the script workbench.
#pragma once

#include "core/CString.h"

class CCrystalTextBuffer;

class ASaveFailure
{
public:
    // Writes the buffer to the path with its own line ends; on failure shows the error box and
    // leaves the buffer's modified mark set. TRUE when written.
    static BOOL WriteOrReport(CCrystalTextBuffer& buffer, const CString& path);
    // The error box for the path, with the reason of the last error.
    static void Report(const CString& path);
};
