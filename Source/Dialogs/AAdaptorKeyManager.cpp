// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the table of script key bindings and the texts of a key combination (see
// AAdaptorKeyManager.h).
#include "Dialogs/AAdaptorKeyManager.h"

#include "core/Registry.h"

#include <cstdlib>

CString AAdaptorKeyManager::GetKeyName(WORD wKey)
{
    // Virtual-key codes of digits and capital letters equal their character codes. Lower-case
    // codes must stay out of this test: 'p' is 112, which is VK_F1.
    if ((wKey >= '0' && wKey <= '9') || (wKey >= 'A' && wKey <= 'Z'))
        return CString(static_cast<char>(wKey));
    CString name;
    if (wKey >= VK_F1 && wKey <= VK_F24)
    {
        // VK_F1 is 112, so key 116 gives 116 - 112 + 1 = 5, "F5".
        name.Format("F%d", wKey - VK_F1 + 1);
        return name;
    }
    if (wKey >= VK_NUMPAD0 && wKey <= VK_NUMPAD9)
    {
        name.Format("NUMPAD%d", wKey - VK_NUMPAD0);
        return name;
    }
    const struct
    {
        WORD wKey;
        const char* pszName;
    } names[] = {{VK_BACK, "BACK"},
                 {VK_TAB, "TAB"},
                 {VK_RETURN, "RETURN"},
                 {VK_PAUSE, "PAUSE"},
                 {VK_CAPITAL, "CAPITAL"},
                 {VK_ESCAPE, "ESCAPE"},
                 {VK_SPACE, "SPACE"},
                 {VK_PRIOR, "PRIOR"},
                 {VK_NEXT, "NEXT"},
                 {VK_END, "END"},
                 {VK_HOME, "HOME"},
                 {VK_LEFT, "LEFT"},
                 {VK_UP, "UP"},
                 {VK_RIGHT, "RIGHT"},
                 {VK_DOWN, "DOWN"},
                 {VK_SNAPSHOT, "SNAPSHOT"},
                 {VK_INSERT, "INSERT"},
                 {VK_DELETE, "DELETE"},
                 {VK_MULTIPLY, "MULTIPLY"},
                 {VK_ADD, "ADD"},
                 {VK_SUBTRACT, "SUBTRACT"},
                 {VK_DECIMAL, "DECIMAL"},
                 {VK_DIVIDE, "DIVIDE"},
                 {VK_NUMLOCK, "NUMLOCK"},
                 {VK_SCROLL, "SCROLL"}};
    for (const auto& entry : names)
    {
        if (entry.wKey == wKey)
            return entry.pszName;
    }
    // Any other key still gets a distinct, non-empty name: code 186 becomes "#186".
    name.Format("#%d", wKey);
    return name;
}

CString AAdaptorKeyManager::GetKeyText(BOOL bAlt, BOOL bCtrl, BOOL bShift, WORD wKey)
{
    // Without a key the modifiers are dropped too, so Ctrl alone gives the same empty text as no
    // binding.
    if (wKey == 0)
        return CString();
    // The order is fixed because combinations are compared by this text. It differs from the
    // stored order, where Alt comes before Ctrl.
    CString text;
    if (bCtrl)
        text += "Ctrl+";
    if (bAlt)
        text += "Alt+";
    if (bShift)
        text += "Shift+";
    return text + GetKeyName(wKey);
}

CString AAdaptorKeyManager::BuildKeyData(BOOL bAlt, BOOL bCtrl, BOOL bShift, WORD wKey)
{
    // Each word brings both of its blanks, so two neighbours are parted by two. ParseData relies
    // on this: taking " ALT " out of " ALT  CTRL 116" leaves " CTRL 116", in which the next word
    // is still whole.
    CString data;
    if (bAlt)
        data += " ALT ";
    if (bCtrl)
        data += " CTRL ";
    if (bShift)
        data += " SHIFT ";
    CString code;
    code.Format("%u", static_cast<unsigned>(wKey));
    return data + code;
}

CString AAdaptorKeyManager::KeyTextFromData(const CString& data)
{
    const Binding binding = ParseData(data);
    return GetKeyText(binding.bAlt, binding.bCtrl, binding.bShift, binding.wKey);
}

CString AAdaptorKeyManager::GetHotKeyText(BYTE fVirt, WORD wKey)
{
    // GetKeyText takes Alt before Ctrl. Flags 0x0C with key 116 give "Ctrl+Shift+F5"; other bits
    // are ignored.
    return GetKeyText((fVirt & 0x10) != 0, (fVirt & 8) != 0, (fVirt & 4) != 0, wKey);
}

AAdaptorKeyManager::Binding AAdaptorKeyManager::ParseData(const CString& data)
{
    // Only the words with their blanks count: "CTRL116" is no Ctrl and, read by atoi, key 0.
    Binding binding;
    // Works on a copy, since Replace changes the string; its count of replacements tells whether
    // the modifier was there.
    CString rest = data;
    binding.bAlt = rest.Replace(" ALT ", "") > 0;
    binding.bCtrl = rest.Replace(" CTRL ", "") > 0;
    binding.bShift = rest.Replace(" SHIFT ", "") > 0;
    // Only the number should be left by now; atoi skips leading blanks and gives 0, meaning no
    // key, when no digits follow.
    binding.wKey = static_cast<WORD>(std::atoi(rest));
    return binding;
}

BOOL AAdaptorKeyManager::ReadKeyMap(std::vector<KeyValue>& values)
{
    // Emptied before the key is opened, so a failure can't leave entries of an earlier read.
    values.clear();
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kKeysKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    for (DWORD i = 0;; ++i)
    {
        char szName[4096];
        BYTE data[1024];
        // Both sizes are set anew in each round because RegEnumValue overwrites them with the
        // lengths it found.
        DWORD cchName = sizeof szName;
        // One byte is held back for the zero written below: at most 1023 bytes are read, so the
        // index cbData stays inside the array. Registry strings may be stored without a
        // terminator.
        DWORD cbData = sizeof data - 1;
        DWORD dwType = 0;
        const LONG nResult = RegEnumValue(hKey, i, szName, &cchName, nullptr, &dwType, data, &cbData);
        if (nResult == ERROR_NO_MORE_ITEMS)
            break;
        // A value that can't be read, such as one too long for the buffers, is left out and the
        // index moves on to the next.
        if (nResult != ERROR_SUCCESS)
            continue;
        data[cbData] = 0;
        values.push_back({CString(szName), CString(reinterpret_cast<const char*>(data))});
    }
    RegCloseKey(hKey);
    return TRUE;
}
