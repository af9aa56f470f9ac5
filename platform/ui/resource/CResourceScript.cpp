// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CResourceScript — names, look-up of resources, and the process-wide list of
// scripts that LoadMenu and LoadAccelerators search.
#include "ui/CResourceScript.h"

#include "core/AfxRes.h"
#include "core/WinStyles.h"
#include "ui/resource/CResourceScriptParser_p.h"
#include "ui/dialog/PlatformHeaderTexts_p.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <cctype>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace
{
// The # operator turns the argument into text before macro expansion, while the second use expands
// it. TARVIK_SYMBOL(IDOK) therefore gives the key "IDOK" paired with the number IDOK stands for,
// and key and value cannot drift apart.
#define TARVIK_SYMBOL(name)                                                                                  \
    {                                                                                                        \
#name, static_cast < UINT>(name)                                                                     \
    }

// The ids every script may name without a header: MFC's standard commands, the dialog results
// and the virtual keys.
const std::unordered_map<std::string, UINT>& BuiltInSymbols()
{
    // Built on the first call and constant afterwards, so the reference handed out stays valid and
    // can be read from several threads without a lock. A name listed twice would keep its first
    // entry.
    static const std::unordered_map<std::string, UINT> s_symbols = {
        TARVIK_SYMBOL(ID_SEPARATOR),
        TARVIK_SYMBOL(IDOK),
        TARVIK_SYMBOL(IDCANCEL),
        TARVIK_SYMBOL(IDABORT),
        TARVIK_SYMBOL(IDRETRY),
        TARVIK_SYMBOL(IDIGNORE),
        TARVIK_SYMBOL(IDYES),
        TARVIK_SYMBOL(IDNO),
        TARVIK_SYMBOL(IDCLOSE),
        TARVIK_SYMBOL(IDHELP),
        // File
        TARVIK_SYMBOL(ID_FILE_NEW),
        TARVIK_SYMBOL(ID_FILE_OPEN),
        TARVIK_SYMBOL(ID_FILE_CLOSE),
        TARVIK_SYMBOL(ID_FILE_SAVE),
        TARVIK_SYMBOL(ID_FILE_SAVE_AS),
        TARVIK_SYMBOL(ID_FILE_PAGE_SETUP),
        TARVIK_SYMBOL(ID_FILE_PRINT_SETUP),
        TARVIK_SYMBOL(ID_FILE_PRINT),
        TARVIK_SYMBOL(ID_FILE_PRINT_DIRECT),
        TARVIK_SYMBOL(ID_FILE_PRINT_PREVIEW),
        TARVIK_SYMBOL(ID_FILE_UPDATE),
        TARVIK_SYMBOL(ID_FILE_SAVE_COPY_AS),
        TARVIK_SYMBOL(ID_FILE_SEND_MAIL),
        TARVIK_SYMBOL(ID_FILE_MRU_FIRST),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE1),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE2),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE3),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE4),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE5),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE6),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE7),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE8),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE9),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE10),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE11),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE12),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE13),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE14),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE15),
        TARVIK_SYMBOL(ID_FILE_MRU_FILE16),
        TARVIK_SYMBOL(ID_FILE_MRU_LAST),
        // Edit
        TARVIK_SYMBOL(ID_EDIT_CLEAR),
        TARVIK_SYMBOL(ID_EDIT_CLEAR_ALL),
        TARVIK_SYMBOL(ID_EDIT_COPY),
        TARVIK_SYMBOL(ID_EDIT_CUT),
        TARVIK_SYMBOL(ID_EDIT_FIND),
        TARVIK_SYMBOL(ID_EDIT_PASTE),
        TARVIK_SYMBOL(ID_EDIT_PASTE_LINK),
        TARVIK_SYMBOL(ID_EDIT_PASTE_SPECIAL),
        TARVIK_SYMBOL(ID_EDIT_REPEAT),
        TARVIK_SYMBOL(ID_EDIT_REPLACE),
        TARVIK_SYMBOL(ID_EDIT_SELECT_ALL),
        TARVIK_SYMBOL(ID_EDIT_UNDO),
        TARVIK_SYMBOL(ID_EDIT_REDO),
        // Window, application, help
        TARVIK_SYMBOL(ID_WINDOW_NEW),
        TARVIK_SYMBOL(ID_WINDOW_ARRANGE),
        TARVIK_SYMBOL(ID_WINDOW_CASCADE),
        TARVIK_SYMBOL(ID_WINDOW_TILE_HORZ),
        TARVIK_SYMBOL(ID_WINDOW_TILE_VERT),
        TARVIK_SYMBOL(ID_WINDOW_SPLIT),
        TARVIK_SYMBOL(ID_APP_ABOUT),
        TARVIK_SYMBOL(ID_APP_EXIT),
        TARVIK_SYMBOL(ID_HELP_INDEX),
        TARVIK_SYMBOL(ID_HELP_FINDER),
        TARVIK_SYMBOL(ID_HELP_USING),
        TARVIK_SYMBOL(ID_CONTEXT_HELP),
        TARVIK_SYMBOL(ID_HELP),
        TARVIK_SYMBOL(ID_DEFAULT_HELP),
        // Panes, formatting, records, view
        TARVIK_SYMBOL(ID_NEXT_PANE),
        TARVIK_SYMBOL(ID_PREV_PANE),
        TARVIK_SYMBOL(ID_FORMAT_FONT),
        TARVIK_SYMBOL(ID_RECORD_FIRST),
        TARVIK_SYMBOL(ID_RECORD_LAST),
        TARVIK_SYMBOL(ID_RECORD_NEXT),
        TARVIK_SYMBOL(ID_RECORD_PREV),
        TARVIK_SYMBOL(ID_VIEW_TOOLBAR),
        TARVIK_SYMBOL(ID_VIEW_STATUS_BAR),
        TARVIK_SYMBOL(ID_VIEW_REBAR),
        TARVIK_SYMBOL(ID_VIEW_AUTOARRANGE),
        TARVIK_SYMBOL(ID_VIEW_SMALLICON),
        TARVIK_SYMBOL(ID_VIEW_LARGEICON),
        TARVIK_SYMBOL(ID_VIEW_LIST),
        TARVIK_SYMBOL(ID_VIEW_DETAILS),
        TARVIK_SYMBOL(ID_VIEW_LINEUP),
        TARVIK_SYMBOL(ID_VIEW_BYNAME),
        // Virtual keys
        TARVIK_SYMBOL(VK_BACK),
        TARVIK_SYMBOL(VK_TAB),
        TARVIK_SYMBOL(VK_CLEAR),
        TARVIK_SYMBOL(VK_RETURN),
        TARVIK_SYMBOL(VK_SHIFT),
        TARVIK_SYMBOL(VK_CONTROL),
        TARVIK_SYMBOL(VK_MENU),
        TARVIK_SYMBOL(VK_PAUSE),
        TARVIK_SYMBOL(VK_CAPITAL),
        TARVIK_SYMBOL(VK_ESCAPE),
        TARVIK_SYMBOL(VK_SPACE),
        TARVIK_SYMBOL(VK_PRIOR),
        TARVIK_SYMBOL(VK_NEXT),
        TARVIK_SYMBOL(VK_END),
        TARVIK_SYMBOL(VK_HOME),
        TARVIK_SYMBOL(VK_LEFT),
        TARVIK_SYMBOL(VK_UP),
        TARVIK_SYMBOL(VK_RIGHT),
        TARVIK_SYMBOL(VK_DOWN),
        TARVIK_SYMBOL(VK_SELECT),
        TARVIK_SYMBOL(VK_PRINT),
        TARVIK_SYMBOL(VK_EXECUTE),
        TARVIK_SYMBOL(VK_SNAPSHOT),
        TARVIK_SYMBOL(VK_INSERT),
        TARVIK_SYMBOL(VK_DELETE),
        TARVIK_SYMBOL(VK_HELP),
        TARVIK_SYMBOL(VK_LWIN),
        TARVIK_SYMBOL(VK_RWIN),
        TARVIK_SYMBOL(VK_APPS),
        TARVIK_SYMBOL(VK_NUMPAD0),
        TARVIK_SYMBOL(VK_NUMPAD1),
        TARVIK_SYMBOL(VK_NUMPAD2),
        TARVIK_SYMBOL(VK_NUMPAD3),
        TARVIK_SYMBOL(VK_NUMPAD4),
        TARVIK_SYMBOL(VK_NUMPAD5),
        TARVIK_SYMBOL(VK_NUMPAD6),
        TARVIK_SYMBOL(VK_NUMPAD7),
        TARVIK_SYMBOL(VK_NUMPAD8),
        TARVIK_SYMBOL(VK_NUMPAD9),
        TARVIK_SYMBOL(VK_MULTIPLY),
        TARVIK_SYMBOL(VK_ADD),
        TARVIK_SYMBOL(VK_SEPARATOR),
        TARVIK_SYMBOL(VK_SUBTRACT),
        TARVIK_SYMBOL(VK_DECIMAL),
        TARVIK_SYMBOL(VK_DIVIDE),
        TARVIK_SYMBOL(VK_F1),
        TARVIK_SYMBOL(VK_F2),
        TARVIK_SYMBOL(VK_F3),
        TARVIK_SYMBOL(VK_F4),
        TARVIK_SYMBOL(VK_F5),
        TARVIK_SYMBOL(VK_F6),
        TARVIK_SYMBOL(VK_F7),
        TARVIK_SYMBOL(VK_F8),
        TARVIK_SYMBOL(VK_F9),
        TARVIK_SYMBOL(VK_F10),
        TARVIK_SYMBOL(VK_F11),
        TARVIK_SYMBOL(VK_F12),
        TARVIK_SYMBOL(VK_F13),
        TARVIK_SYMBOL(VK_F14),
        TARVIK_SYMBOL(VK_F15),
        TARVIK_SYMBOL(VK_F16),
        TARVIK_SYMBOL(VK_F17),
        TARVIK_SYMBOL(VK_F18),
        TARVIK_SYMBOL(VK_F19),
        TARVIK_SYMBOL(VK_F20),
        TARVIK_SYMBOL(VK_F21),
        TARVIK_SYMBOL(VK_F22),
        TARVIK_SYMBOL(VK_F23),
        TARVIK_SYMBOL(VK_F24),
        TARVIK_SYMBOL(VK_NUMLOCK),
        TARVIK_SYMBOL(VK_SCROLL),
        TARVIK_SYMBOL(VK_OEM_1),
        TARVIK_SYMBOL(VK_OEM_PLUS),
        TARVIK_SYMBOL(VK_OEM_COMMA),
        TARVIK_SYMBOL(VK_OEM_MINUS),
        TARVIK_SYMBOL(VK_OEM_PERIOD),
        TARVIK_SYMBOL(VK_OEM_2),
        TARVIK_SYMBOL(VK_OEM_3),
        TARVIK_SYMBOL(VK_OEM_4),
        TARVIK_SYMBOL(VK_OEM_5),
        TARVIK_SYMBOL(VK_OEM_6),
        TARVIK_SYMBOL(VK_OEM_7),
        TARVIK_SYMBOL(VK_OEM_102),
    };
    return s_symbols;
}
#undef TARVIK_SYMBOL

} // namespace

// The #defines of the platform headers, read once from their compiled-in texts.
const std::map<std::string, UINT>& CResourceScript::PlatformSymbols()
{
    // The lambda runs once, on the first call, and the language makes other threads wait until it
    // is done. Later calls only return the finished map.
    static const std::map<std::string, UINT> s_symbols = []
    {
        CResourceScript headers;
        // Must be cleared before any text is read. LookupSymbol on this object then stops ahead of
        // its platform step; otherwise it could call PlatformSymbols again while s_symbols is
        // still being initialised, which C++ leaves undefined.
        headers.m_bPlatformSymbols = false;
        // Reports success and leaves the included text as it was, so an #include inside a header
        // text brings in nothing and does not count as a failed read.
        const IncludeReader nothing = [](const std::string&, std::string&) { return true; };
        // One script object collects the symbols of all the texts, in the order
        // PlatformHeaderTexts gives them.
        for (const auto& [name, text] : tarvik::ui::PlatformHeaderTexts())
            CResourceScriptParser(headers, name, nothing, 0).ReadDefinitions(text);
        // The map is returned by value because headers is a local of the lambda and ends here.
        return headers.m_symbols;
    }();
    return s_symbols;
}

namespace
{
// Only the wanted name is upper-cased; the stored one is compared as it stands. A lookup of
// "MainMenu" thus finds a resource stored as "MAINMENU", and stored names have to be in upper case
// to be found at all.
bool SameName(const CString& name, LPCTSTR lpszName)
{
    std::string wanted = lpszName;
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char above 127 can have.
    std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The empty test keeps a numbered resource, whose strName is empty, from matching the name "".
    return !name.IsEmpty() && name.str() == wanted;
}

// The last resource of the list with that number or name.
template <class T> const T* FindResource(const std::vector<T>& list, LPCTSTR lpszName)
{
    // Has to come before IS_INTRESOURCE, which would take a null pointer for the number 0.
    if (lpszName == nullptr)
        return nullptr;
    // Walking backwards lets a later definition override an earlier one with the same number or
    // name. The pointer returned points into the vector, so it is valid only until the list
    // changes.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
    {
        // LPCTSTR carries either a number or a text. MAKEINTRESOURCE(102) matches an entry with
        // nID 102 and an empty strName; an entry that has a name is skipped here even if its nID
        // is 102. A real string goes to SameName instead.
        if (IS_INTRESOURCE(lpszName) ? (it->strName.IsEmpty() && it->nID == (UINT)(ULONG_PTR)lpszName)
                                     : SameName(it->strName, lpszName))
            return &*it;
    }
    return nullptr;
}
} // namespace

// The parser works directly on this object, and its result is passed on unchanged. Problems met on
// the way are collected in GetErrors, which the list functions below copy.
int CResourceScript::Parse(const std::string& text, const std::string& sourceName,
                           const IncludeReader& reader)
{
    return CResourceScriptParser(*this, sourceName, reader, 0).Parse(text);
}

// Defining a name again replaces its value. As LookupSymbol asks this table first, a symbol
// defined here also hides a built-in or platform one of the same name.
void CResourceScript::DefineSymbol(const std::string& name, UINT nValue)
{
    m_symbols[name] = nValue;
}

// Searches the script's own symbols, then the built-in ids, then the platform headers, and the
// first hit wins. After DefineSymbol("IDOK", 7) this script gets 7 for IDOK while other scripts
// still get the built-in value. On FALSE nValue is left untouched.
BOOL CResourceScript::LookupSymbol(const std::string& name, UINT& nValue) const
{
    auto it = m_symbols.find(name);
    if (it != m_symbols.end())
    {
        nValue = it->second;
        return TRUE;
    }
    const auto& builtIn = BuiltInSymbols();
    auto itBuiltIn = builtIn.find(name);
    if (itBuiltIn != builtIn.end())
    {
        nValue = itBuiltIn->second;
        return TRUE;
    }
    // False for the script that PlatformSymbols itself fills, which ends the search here.
    if (!m_bPlatformSymbols)
        return FALSE;
    const auto& platform = PlatformSymbols();
    auto itPlatform = platform.find(name);
    if (itPlatform == platform.end())
        return FALSE;
    nValue = itPlatform->second;
    return TRUE;
}

const CResourceScript::Menu* CResourceScript::FindMenu(LPCTSTR lpszName) const
{
    return FindResource(m_menus, lpszName);
}

const CResourceScript::Accelerators* CResourceScript::FindAccelerators(LPCTSTR lpszName) const
{
    return FindResource(m_accelerators, lpszName);
}

const CResourceScript::ToolBar* CResourceScript::FindToolBar(LPCTSTR lpszName) const
{
    return FindResource(m_toolBars, lpszName);
}

const CResourceScript::Dialog* CResourceScript::FindDialog(LPCTSTR lpszName) const
{
    return FindResource(m_dialogs, lpszName);
}

// ---- The program's scripts --------------------------------------------------------------------------------
namespace
{
// One script of the list: parsed, or (a dialog template's file) still to be read.
struct ScriptEntry
{
    // Also serves as the flag for "already read": the lookups test this pointer, not deferredPath.
    std::shared_ptr<const CResourceScript> script; // null while the file is not read
    std::string deferredPath;                      // the file of dialog template nDeferredID
    // Compared only while script is null. Once the file is read, the entry is searched like any
    // other.
    UINT nDeferredID = 0;
};

// Everything the Afx functions below share. Each of them takes lock before touching the other
// members. The mutex is not recursive, so code running under it must not call one of those
// functions again.
struct ScriptList
{
    std::mutex lock;
    std::vector<ScriptEntry> scripts;
    // Kept apart from the scripts and appended to as each one is added or read, so the order is
    // that of reading, not of the list.
    std::vector<std::string> errors;
    // Goes up whenever a script is added or the list is cleared. It starts at 1, so a caller can
    // hold 0 to mean that it has not looked yet.
    UINT nGeneration = 1;
};

ScriptList& Scripts()
{
    // Allocated and not deleted, so destructors of other static objects can still use the list
    // while the process shuts down.
    static ScriptList* s_pList = new ScriptList; // lives to the end of the process
    return *s_pList;
}

// Opened without QIODevice::Text, so line ends arrive unchanged, and the explicit size keeps zero
// bytes. When the file cannot be opened, text keeps its old content.
bool ReadWholeFile(const QString& path, std::string& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    text.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

// Parses a script file; #include names are read relative to its folder. Null when it cannot be
// read.
std::shared_ptr<CResourceScript> ParseScriptFile(const char* pszPath)
{
    // QFile reads Qt resource paths (":/...") as well as files, so compiled-in scripts load the
    // same way as scripts on disk.
    const QString path = QString::fromUtf8(pszPath != nullptr ? pszPath : "");
    std::string text;
    // A null path became an empty one above and returns here, so pszPath is known to be non-null
    // when it is passed to Parse as a std::string.
    if (path.isEmpty() || !ReadWholeFile(path, text))
        return nullptr;
    // For ":/res/app.rc" the folder is ":/res", and an include named "menus.h" is opened as
    // ":/res/menus.h". The folder stays that of the main script, even for an #include met inside
    // an included file.
    const QString folder = QFileInfo(path).path();
    auto reader = [folder](const std::string& name, std::string& included)
    { return ReadWholeFile(folder + QLatin1Char('/') + QString::fromUtf8(name.c_str()), included); };
    auto pScript = std::make_shared<CResourceScript>();
    pScript->Parse(text, pszPath, reader);
    return pScript;
}

// Reads a deferred entry's file in place (list locked); its errors join the list's. A file that
// can no longer be read leaves an empty script.
void ReadDeferred(ScriptList& list, ScriptEntry& entry)
{
    std::shared_ptr<CResourceScript> pScript = ParseScriptFile(entry.deferredPath.c_str());
    // The empty script marks the entry as read, so an unreadable file is not tried again at every
    // lookup.
    if (!pScript)
        pScript = std::make_shared<CResourceScript>();
    // Copied before the move on the next line, which leaves pScript null.
    list.errors.insert(list.errors.end(), pScript->GetErrors().begin(), pScript->GetErrors().end());
    entry.script = std::move(pScript);
    entry.deferredPath.clear();
}

// The resource the last script that has it gives (found by find), copied into result. Deferred
// dialog files hold their own template alone: only a lookup of that dialog reads one.
template <class T, class Find>
BOOL FindInScripts(LPCTSTR lpszName, T& result, Find find, bool bDialog = false)
{
    ScriptList& list = Scripts();
    std::lock_guard<std::mutex> guard(list.lock);
    // Newest first, so a script added later overrides the resources of earlier ones. A hit also
    // ends the walk before older deferred files are reached, and these stay unread.
    for (auto it = list.scripts.rbegin(); it != list.scripts.rend(); ++it)
    {
        if (!it->script)
        {
            // With a file registered for dialog 130, a lookup of dialog 131, of any text name or
            // of any menu passes over it; only dialog 130 gets it read. The entry is then read
            // under the list's lock.
            if (!bDialog || !IS_INTRESOURCE(lpszName) || it->nDeferredID != (UINT)(ULONG_PTR)lpszName)
                continue;
            ReadDeferred(list, *it);
        }
        if (const T* pFound = find(*it->script, lpszName))
        {
            // Copied while the lock is held, because pFound points into a script that
            // AfxRemoveAllResourceScripts may destroy as soon as the lock is released.
            result = *pFound;
            return TRUE;
        }
    }
    return FALSE;
}
} // namespace

int AfxAddResourceScript(const std::string& text, const std::string& sourceName,
                         const CResourceScript::IncludeReader& reader)
{
    auto pScript = std::make_shared<CResourceScript>();
    // Parsing happens before the lock is taken, so a long script does not hold up other threads'
    // lookups, and the caller's reader does not run under the lock.
    int nRead = pScript->Parse(text, sourceName, reader);
    ScriptList& list = Scripts();
    std::lock_guard<std::mutex> guard(list.lock);
    // The script joins the list even when it has errors; what could be parsed is available, and
    // the errors are reported separately.
    list.errors.insert(list.errors.end(), pScript->GetErrors().begin(), pScript->GetErrors().end());
    list.scripts.push_back(ScriptEntry{std::move(pScript)});
    ++list.nGeneration;
    return nRead;
}

// FALSE means the file could not be read, and the list and its generation are then unchanged. TRUE
// says only that it was read; parse errors are found through AfxGetResourceScriptErrors.
BOOL AfxAddResourceScriptFile(LPCTSTR lpszPath)
{
    std::shared_ptr<CResourceScript> pScript = ParseScriptFile(lpszPath);
    if (!pScript)
        return FALSE;
    ScriptList& list = Scripts();
    std::lock_guard<std::mutex> guard(list.lock);
    list.errors.insert(list.errors.end(), pScript->GetErrors().begin(), pScript->GetErrors().end());
    list.scripts.push_back(ScriptEntry{std::move(pScript)});
    ++list.nGeneration;
    return TRUE;
}

// Only notes the path. The file is opened at the first lookup of nDialogID that reaches the entry,
// or when the errors are asked for, so a wrong path does not show here. nDialogID must be the
// number the file gives its dialog, since that number alone triggers the reading. A null or empty
// path is ignored.
void AfxAddDialogScriptFile(LPCTSTR lpszPath, UINT nDialogID)
{
    if (lpszPath == nullptr || *lpszPath == 0)
        return;
    ScriptList& list = Scripts();
    std::lock_guard<std::mutex> guard(list.lock);
    list.scripts.push_back(ScriptEntry{nullptr, lpszPath, nDialogID});
    ++list.nGeneration;
}

void AfxRemoveAllResourceScripts()
{
    ScriptList& list = Scripts();
    std::lock_guard<std::mutex> guard(list.lock);
    list.scripts.clear();
    list.errors.clear();
    // Counted up rather than set back to 1, so a caller comparing with an older value notices the
    // clearing.
    ++list.nGeneration;
}

// Meant for comparison with a value kept earlier: a difference tells that scripts were added or
// removed since. Reading a deferred file does not change it.
UINT AfxGetResourceScriptGeneration()
{
    ScriptList& list = Scripts();
    std::lock_guard<std::mutex> guard(list.lock);
    return list.nGeneration;
}

// Can be slow, as it opens and parses each pending dialog file with the list locked. ReadDeferred
// replaces entries in place and does not resize the vector, so the loop stays valid. The result is
// a copy.
std::vector<std::string> AfxGetResourceScriptErrors()
{
    ScriptList& list = Scripts();
    std::lock_guard<std::mutex> guard(list.lock);
    // Every script counts, the dialog files not read yet too.
    for (ScriptEntry& entry : list.scripts)
        if (!entry.script)
            ReadDeferred(list, entry);
    return list.errors;
}

// On FALSE rMenu keeps its former content; the same holds for the three lookups below.
BOOL AfxFindMenuResource(LPCTSTR lpszName, CResourceScript::Menu& rMenu)
{
    return FindInScripts(lpszName, rMenu, [](const CResourceScript& s, LPCTSTR n) { return s.FindMenu(n); });
}

BOOL AfxFindAcceleratorResource(LPCTSTR lpszName, CResourceScript::Accelerators& rTable)
{
    return FindInScripts(lpszName, rTable,
                         [](const CResourceScript& s, LPCTSTR n) { return s.FindAccelerators(n); });
}

// The only lookup that passes true for bDialog, and so the only one that can cause a deferred file
// to be read.
BOOL AfxFindDialogResource(LPCTSTR lpszName, CResourceScript::Dialog& rDialog)
{
    return FindInScripts(
        lpszName, rDialog, [](const CResourceScript& s, LPCTSTR n) { return s.FindDialog(n); }, true);
}

// A toolbar in a deferred dialog file is found only after something else has caused that file to
// be read.
BOOL AfxFindToolBarResource(LPCTSTR lpszName, CResourceScript::ToolBar& rToolBar)
{
    return FindInScripts(lpszName, rToolBar,
                         [](const CResourceScript& s, LPCTSTR n) { return s.FindToolBar(n); });
}
