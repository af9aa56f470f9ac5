// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AAdaptorKeyManager, the key manager behind the script key page. UpdateWndTable
// rebuilds the program's table of script key bindings from the registry: one entry per value with
// its combination and script path, in registry order. User-interface thread.
//
// Key bindings: HKEY_LOCAL_MACHINE "Software\Tarvik\AdaptorKeys", one REG_SZ value per bound
// script. Value name: the script's full path (folder, subfolders, name, ".bas"). Value data: the
// words " ALT ", " CTRL ", " SHIFT " (each only when that modifier is part of the combination, in
// this order) followed by the virtual-key code in decimal: Ctrl+Shift+F5 is " CTRL  SHIFT 116".
// The key text shown in labels is "Ctrl+", "Alt+", "Shift+" (those present, in this order) and the
// key's name; empty for key code 0.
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

    // The registry key of the bindings (under HKEY_LOCAL_MACHINE).
    static constexpr const char* kKeysKey = "Software\\Tarvik\\AdaptorKeys";

    // The value data of a combination, and the key text of a combination or of value data.
    static CString BuildKeyData(BOOL bAlt, BOOL bCtrl, BOOL bShift, WORD wKey);
    static CString GetKeyText(BOOL bAlt, BOOL bCtrl, BOOL bShift, WORD wKey);
    static CString KeyTextFromData(const CString& data);
    // The key text of accelerator flags (0x10 Alt, 8 Ctrl, 4 Shift) and a key code.
    static CString GetHotKeyText(BYTE fVirt, WORD wKey);
    // The key-accelerator kit's name of a virtual key ("F5", "NEXT", "NUMPAD0", "A" ...).
    static CString GetKeyName(WORD wKey);

    // Rebuilds the table from the registry (empty when the key cannot be read).
    static void UpdateWndTable();
    static const std::vector<Binding>& GetTable();
    // The script bound to the combination; empty when none.
    static CString FindScript(BOOL bAlt, BOOL bCtrl, BOOL bShift, WORD wKey);
    // The combination of value data (" ALT ", " CTRL ", " SHIFT " words and the key code).
    static Binding ParseData(const CString& data);
};
