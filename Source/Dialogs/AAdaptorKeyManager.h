// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AAdaptorKeyManager, the key manager behind the script key page. UpdateWndTable
// rebuilds the program's table of script key bindings from "Software\Tarvik\AdaptorKeys"
// (HKEY_LOCAL_MACHINE; layout in ATemplateTreeCtrl.h): one entry per value with its combination
// and script path, in registry order. User-interface thread.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AAdaptorKeyManager
{
public:
    struct Binding
    {
        BOOL bAlt = FALSE;
        BOOL bCtrl = FALSE;
        BOOL bShift = FALSE;
        WORD wKey = 0;
        CString strScriptPath;
    };

    // Rebuilds the table from the registry (empty when the key cannot be read).
    static void UpdateWndTable();
    static const std::vector<Binding>& GetTable();
    // The script bound to the combination; empty when none.
    static CString FindScript(BOOL bAlt, BOOL bCtrl, BOOL bShift, WORD wKey);
    // The combination of value data (" ALT ", " CTRL ", " SHIFT " words and the key code).
    static Binding ParseData(const CString& data);
};
