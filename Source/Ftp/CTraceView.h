// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CTraceView, the FTP trace: PrintMessage formats one line and appends it to the FTP
// pane of the main frame's output bar, which it brings to the front. A class-wide operation that
// uses no view object; without a main frame (or its output bar) the line goes nowhere. The level
// (0 to 3) is taken and not used. Any thread: the output bar carries the line to its own thread.
#pragma once

#include "core/CString.h"

class CTraceView
{
public:
    template <typename... Args> static void PrintMessage(int nLevel, LPCTSTR lpszFormat, const Args&... args)
    {
        CString text;
        text.Format(lpszFormat, args...);
        PrintLine(nLevel, text);
    }
    // Appends the line as it stands.
    static void PrintLine(int nLevel, const CString& text);
};
