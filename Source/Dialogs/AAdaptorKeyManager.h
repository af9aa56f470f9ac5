// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AAdaptorKeyManager, the key manager behind the script key page, and the readers of
// the script key bindings: the key map is read from the registry at each use (no copy of it stays
// in memory), its value data parsed and the key texts made by which combinations are compared.
// User-interface thread.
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

    // One value of the key map: the script path and the value data.
    struct KeyValue
    {
        CString strName;
        CString strData;
    };
    // The values of the key map in registry order; FALSE (and none) when the key cannot be opened
    // for reading.
    static BOOL ReadKeyMap(std::vector<KeyValue>& values);
    // The combination of value data: each of the words " ALT ", " CTRL ", " SHIFT " (blanks
    // included) found anywhere is removed and sets its modifier; the rest is read by atoi.
    static Binding ParseData(const CString& data);
};
