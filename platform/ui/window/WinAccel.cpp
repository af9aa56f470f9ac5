// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: accelerator tables behind HACCEL handles, TranslateAccelerator, and the texts of
// key combinations.
#include "ui/WinAccel.h"

#include "core/Utf8.h"
#include "core/WinError.h"
#include "ui/CResourceScript.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
// Keeps accelerator tables in one process-wide registry, matches key messages against them and
// turns key combinations into text and back. A table enters through LoadAccelerators, which caches
// it by resource name, or through CreateAcceleratorTable; both return a number that the other
// table functions look up under the registry's lock. TranslateAccelerator searches a table under
// that lock and sends WM_COMMAND once it is released. The text functions do not touch the
// registry; they share the key-name tables, so the text of a named virtual key parses back to the
// same modifiers and key.
struct AccelTable
{
    // Searched front to back by TranslateAccelerator, so of two entries with the same key and
    // modifiers the earlier one wins.
    std::vector<ACCEL> entries;
    bool bShared = false; // made by LoadAccelerators: lives as long as the process
};

// The lock guards the other fields. The tables themselves are owned by live; loaded holds nothing
// but handles into it, so clearing loaded frees no table.
struct AccelTables
{
    std::mutex lock;
    std::unordered_map<UINT_PTR, AccelTable> live;
    UINT_PTR nNextHandle = 0x2000;
    std::map<std::string, HACCEL> loaded; // resource key -> shared table
    UINT nLoadedGeneration = 0;           // script generation the loaded tables were made from
};

AccelTables& Tables()
{
    static AccelTables* s_pTables = new AccelTables; // lives to the end of the process
    return *s_pTables;
}

// Caller holds the lock.
HACCEL NewTable(AccelTables& tables, std::vector<ACCEL> entries, bool bShared)
{
    HACCEL hAccel = reinterpret_cast<HACCEL>(tables.nNextHandle);
    // The counter never goes back, so a destroyed table's handle is not given out again and a
    // stale handle fails its lookup instead of reaching a newer table.
    tables.nNextHandle += 4;
    tables.live[reinterpret_cast<UINT_PTR>(hAccel)] = AccelTable{std::move(entries), bShared};
    return hAccel;
}

// GetKeyState sets the top bit of a signed 16-bit value while the key is down, hence the test for
// a negative result; the toggle state in the low bit plays no part.
bool Held(int nVirtKey)
{
    return GetKeyState(nVirtKey) < 0;
}

// ---- Key names ------------------------------------------------------------------------------------------
struct KeyName
{
    WORD vk;
    const char* pszName;
};

// Read in both directions: AfxGetVirtualKeyName shows these spellings and KeyFromName accepts
// them. Letters, digits, function keys and numpad digits are missing here because both functions
// compute them. A spelling that should be accepted but not shown belongs among the aliases.
const KeyName s_keyNames[] = {
    {VK_BACK, "Backspace"},   {VK_TAB, "Tab"},
    {VK_CLEAR, "Clear"},      {VK_RETURN, "Enter"},
    {VK_PAUSE, "Pause"},      {VK_CAPITAL, "Caps Lock"},
    {VK_ESCAPE, "Esc"},       {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"},       {VK_NEXT, "PgDn"},
    {VK_END, "End"},          {VK_HOME, "Home"},
    {VK_LEFT, "Left"},        {VK_UP, "Up"},
    {VK_RIGHT, "Right"},      {VK_DOWN, "Down"},
    {VK_SNAPSHOT, "Print"},   {VK_INSERT, "Ins"},
    {VK_DELETE, "Del"},       {VK_HELP, "Help"},
    {VK_APPS, "Application"}, {VK_MULTIPLY, "Num *"},
    {VK_ADD, "Num +"},        {VK_SUBTRACT, "Num -"},
    {VK_DECIMAL, "Num ."},    {VK_DIVIDE, "Num /"},
    {VK_NUMLOCK, "Num Lock"}, {VK_SCROLL, "Scroll Lock"},
    {VK_OEM_1, ";"},          {VK_OEM_PLUS, "="},
    {VK_OEM_COMMA, ","},      {VK_OEM_MINUS, "-"},
    {VK_OEM_PERIOD, "."},     {VK_OEM_2, "/"},
    {VK_OEM_3, "`"},          {VK_OEM_4, "["},
    {VK_OEM_5, "\\"},         {VK_OEM_6, "]"},
    {VK_OEM_7, "'"},
};

// Other spellings that AfxParseAcceleratorText accepts.
const KeyName s_keyAliases[] = {
    {VK_ESCAPE, "Escape"}, {VK_RETURN, "Return"},  {VK_DELETE, "Delete"},  {VK_INSERT, "Insert"},
    {VK_PRIOR, "Page Up"}, {VK_NEXT, "Page Down"}, {VK_PRIOR, "PageUp"},   {VK_NEXT, "PageDown"},
    {VK_BACK, "Back"},     {VK_BACK, "BkSp"},      {VK_SNAPSHOT, "PrtSc"},
};

// Compares byte by byte, so only single-byte letters fold. The casts to unsigned char are needed
// because tolower is undefined for negative values, which bytes of UTF-8 text can give.
bool EqualNoCase(const std::string& a, const char* b)
{
    size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Strips spaces and tabs at both ends; a text of nothing else becomes empty.
std::string Trim(const std::string& text)
{
    size_t nStart = text.find_first_not_of(" \t");
    if (nStart == std::string::npos)
        return std::string();
    size_t nEnd = text.find_last_not_of(" \t");
    return text.substr(nStart, nEnd - nStart + 1);
}

// Finds the virtual key for one key name without modifiers. vk is written only when the result is
// true. The order of the tests matters: single characters come first, then the two tables, then
// the computed F and Num names.
bool KeyFromName(const std::string& name, WORD& vk)
{
    // Virtual-key codes of digits and letters equal their ASCII codes in upper case, so "s" gives
    // 'S' (0x53). A lone "F" is also settled here as the letter, before the function keys are
    // tried.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    {
        vk = static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
        return true;
    }
    for (const KeyName& key : s_keyNames)
        if (EqualNoCase(name, key.pszName))
            return vk = key.vk, true;
    for (const KeyName& key : s_keyAliases)
        if (EqualNoCase(name, key.pszName))
            return vk = key.vk, true;
    // From here a name that begins with F is either a function key or rejected. A new key name
    // beginning with F must therefore sit in one of the tables searched above.
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f'))
    {
        int nF = 0;
        for (size_t i = 1; i < name.size(); ++i)
        {
            if (!std::isdigit(static_cast<unsigned char>(name[i])))
                return false;
            nF = nF * 10 + (name[i] - '0');
        }
        // The codes of F1 to F24 are consecutive: "F12" gives nF = 12 and VK_F1 + 11. F0 and F25
        // are refused.
        if (nF >= 1 && nF <= 24)
            return vk = static_cast<WORD>(VK_F1 + nF - 1), true;
        return false;
    }
    // Numpad digits need exactly one space and one digit: "Num 5" gives VK_NUMPAD0 + 5. "Num +"
    // and its like were already found in the table.
    if (name.size() == 5 && EqualNoCase(name.substr(0, 4), "Num ") &&
        std::isdigit(static_cast<unsigned char>(name[4])))
        return vk = static_cast<WORD>(VK_NUMPAD0 + (name[4] - '0')), true;
    return false;
}
} // namespace

// ---- Tables ---------------------------------------------------------------------------------------------
HACCEL LoadAccelerators(HINSTANCE hInstance, LPCTSTR lpTableName)
{
    if (lpTableName == nullptr)
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // Number and name resources share one cache, so a number is turned into text: resource 128
    // becomes "#128".
    std::string key = IS_INTRESOURCE(lpTableName) ? "#" + std::to_string((UINT)(ULONG_PTR)lpTableName)
                                                  : std::string(lpTableName);
    // Upper case makes the cache ignore the case of the name, so "Main" and "MAIN" get the same
    // handle.
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    UINT nGeneration = AfxGetResourceScriptGeneration();
    AccelTables& tables = Tables();
    {
        std::lock_guard<std::mutex> guard(tables.lock);
        if (tables.nLoadedGeneration != nGeneration)
        {
            // The scripts changed (tests replace them): tables loaded before stay valid for whoever
            // holds them, but the next load reads the scripts again.
            tables.loaded.clear();
            tables.nLoadedGeneration = nGeneration;
        }
        // A repeated load returns the same handle, with no count of how often it was handed out.
        auto it = tables.loaded.find(key);
        if (it != tables.loaded.end())
            return it->second;
    }
    // The scripts are searched without the lock, so other threads can go on using their tables
    // meanwhile.
    CResourceScript::Accelerators resource;
    if (!AfxFindAcceleratorResource(lpTableName, resource))
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(tables.lock);
    // Another thread may have loaded the same name while the lock was free. Its handle is then
    // found here and used, and this thread's copy is dropped, so one name keeps one shared table.
    HACCEL& hAccel = tables.loaded[key];
    if (hAccel == nullptr)
        hAccel = NewTable(tables, std::move(resource.entries), true);
    return hAccel;
}

// Copies the caller's entries into a private table, so the array may be freed afterwards. The
// caller ends the table with DestroyAcceleratorTable.
HACCEL CreateAcceleratorTable(LPACCEL paccel, int nAccel)
{
    if (paccel == nullptr || nAccel <= 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    AccelTables& tables = Tables();
    std::lock_guard<std::mutex> guard(tables.lock);
    return NewTable(tables, std::vector<ACCEL>(paccel, paccel + nAccel), false);
}

// Reports success for a shared table too but leaves it in place, because the cache and other
// callers of LoadAccelerators still hold the same handle.
BOOL DestroyAcceleratorTable(HACCEL hAccel)
{
    AccelTables& tables = Tables();
    std::lock_guard<std::mutex> guard(tables.lock);
    auto it = tables.live.find(reinterpret_cast<UINT_PTR>(hAccel));
    if (it == tables.live.end())
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!it->second.bShared)
        tables.live.erase(it);
    return TRUE;
}

// With a null destination it returns the number of entries, which lets a caller size its array
// first. An unknown handle gives 0.
int CopyAcceleratorTable(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries)
{
    AccelTables& tables = Tables();
    std::lock_guard<std::mutex> guard(tables.lock);
    auto it = tables.live.find(reinterpret_cast<UINT_PTR>(hAccelSrc));
    if (it == tables.live.end())
        return 0;
    const std::vector<ACCEL>& entries = it->second.entries;
    if (lpAccelDst == nullptr)
        return static_cast<int>(entries.size());
    // A negative count makes nCopy negative: the loop does not run and the result is raised to 0.
    int nCopy = std::min(cAccelEntries, static_cast<int>(entries.size()));
    for (int i = 0; i < nCopy; ++i)
        lpAccelDst[i] = entries[i];
    return std::max(nCopy, 0);
}

// Returns TRUE when an entry matched and its command was sent, whatever the window did with it;
// the caller should then not dispatch the message as well.
int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg)
{
    if (lpMsg == nullptr || hWnd == nullptr)
        return FALSE;
    UINT message = lpMsg->message;
    bool bKey = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    bool bChar = message == WM_CHAR || message == WM_SYSCHAR;
    if (!bKey && !bChar)
        return FALSE;

    // Builds the flags an entry must have to match. For Ctrl+S, wParam is 'S' and fHeld is
    // FVIRTKEY | FCONTROL, so an entry for Ctrl+Shift+S does not match.
    BYTE fHeld = 0;
    if (bKey)
        fHeld = FVIRTKEY | (Held(VK_SHIFT) ? FSHIFT : 0) | (Held(VK_CONTROL) ? FCONTROL : 0) |
                (Held(VK_MENU) ? FALT : 0);
    else
        fHeld = message == WM_SYSCHAR ? FALT : 0;
    // FVIRTKEY is compared in both cases, which keeps character entries away from key messages and
    // virtual-key entries away from character messages. Shift and Ctrl are left out for
    // characters, since the character code already reflects them.
    const BYTE fCompared = bKey ? (FVIRTKEY | FSHIFT | FCONTROL | FALT) : (FVIRTKEY | FALT);

    WORD nCmd = 0;
    bool bFound = false;
    {
        // The command is copied out within this block so that the lock is free before the message
        // is sent.
        AccelTables& tables = Tables();
        std::lock_guard<std::mutex> guard(tables.lock);
        auto it = tables.live.find(reinterpret_cast<UINT_PTR>(hAccTable));
        if (it == tables.live.end())
            return FALSE;
        for (const ACCEL& entry : it->second.entries)
        {
            if (entry.key == lpMsg->wParam && (entry.fVirt & fCompared) == fHeld)
            {
                nCmd = entry.cmd;
                bFound = true;
                break;
            }
        }
    }
    if (!bFound)
        return FALSE;
    // The handler runs inside this call and may itself load, destroy or translate accelerators;
    // the mutex is not recursive, so holding it here would deadlock. The 1 in the high word marks
    // the command as coming from an accelerator.
    SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nCmd, 1), 0);
    return TRUE;
}

// ---- Key texts --------------------------------------------------------------------------------------------
CString AfxGetVirtualKeyName(WORD vk)
{
    // Gives the display name of a virtual key, or an empty string when it has none, which
    // AfxGetAcceleratorText replaces by a hex code.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return CString(static_cast<TCHAR>(vk));
    if (vk >= VK_F1 && vk <= VK_F24)
        return CString("F") + CString(std::to_string(vk - VK_F1 + 1));
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return CString("Num ") + CString(static_cast<TCHAR>('0' + vk - VK_NUMPAD0));
    for (const KeyName& key : s_keyNames)
        if (key.vk == vk)
            return CString(key.pszName);
    return CString();
}

// Describes an entry as menu text. Without FVIRTKEY the key is a character code, otherwise a
// virtual key with modifiers in the fixed order Ctrl, Shift, Alt.
CString AfxGetAcceleratorText(BYTE fVirt, WORD key)
{
    CString text;
    if ((fVirt & FVIRTKEY) == 0)
    {
        if (fVirt & FALT)
            text += "Alt+";
        // Codes 1 to 26 are the control characters of A to Z: 3 gives 'A' + 2, shown as "Ctrl+C".
        // Other codes are appended as the character itself.
        if (key >= 1 && key <= 26)
            text += CString("Ctrl+") + CString(static_cast<TCHAR>('A' + key - 1));
        else
            AfxUtf8Append(text, key);
        return text;
    }
    if (fVirt & FCONTROL)
        text += "Ctrl+";
    if (fVirt & FSHIFT)
        text += "Shift+";
    if (fVirt & FALT)
        text += "Alt+";
    CString name = AfxGetVirtualKeyName(key);
    // A key without a name still gets a visible text, such as "0xE8"; AfxParseAcceleratorText does
    // not accept that form.
    if (name.IsEmpty())
        name = CString(AfxFormatString("0x%02X", static_cast<UINT>(key)));
    return text + name;
}

// Parses texts such as "Ctrl+Shift+F5" into flags and key. The outputs are written only on
// success, and the result is always a virtual-key entry.
BOOL AfxParseAcceleratorText(LPCTSTR lpszText, BYTE* pfVirt, WORD* pKey)
{
    if (lpszText == nullptr || pfVirt == nullptr || pKey == nullptr)
        return FALSE;
    std::string rest = Trim(lpszText);
    BYTE fVirt = FVIRTKEY;
    static const struct
    {
        const char* pszName;
        BYTE fBit;
    } s_modifiers[] = {{"Ctrl", FCONTROL}, {"Control", FCONTROL}, {"Shift", FSHIFT}, {"Alt", FALT}};
    // Takes one modifier off the front per round, in any order; a repeated one changes nothing.
    // The loop ends at the first word that is no modifier, and what remains must be a key name, so
    // "Foo+A" fails in KeyFromName.
    for (bool bMore = true; bMore;)
    {
        bMore = false;
        size_t nPlus = rest.find('+');
        // A plus at the very end belongs to the key name. "Ctrl+Num +" loses "Ctrl" in the first
        // round; in "Num +" the plus is last, so the loop stops and the name is looked up whole.
        if (nPlus == std::string::npos || nPlus + 1 >= rest.size())
            break;
        std::string word = Trim(rest.substr(0, nPlus));
        for (const auto& modifier : s_modifiers)
        {
            if (EqualNoCase(word, modifier.pszName))
            {
                fVirt |= modifier.fBit;
                rest = Trim(rest.substr(nPlus + 1));
                bMore = true;
                break;
            }
        }
    }
    WORD vk = 0;
    if (!KeyFromName(rest, vk))
        return FALSE;
    *pfVirt = fVirt;
    *pKey = vk;
    return TRUE;
}
