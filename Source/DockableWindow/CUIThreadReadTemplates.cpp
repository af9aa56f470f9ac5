// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: the template reader (see CUIThreadReadTemplates.h).
#include "DockableWindow/CUIThreadReadTemplates.h"

#include "Dialogs/AAdaptorKeyManager.h"
#include "DockableWindow/ATemplateTreeCtrl.h"
#include "DockableWindow/CUIThreadReadTemplatesTestHooks.h"

#include "core/CFileFind.h"
#include "core/Registry.h"
#include "ui/WindowFunctions.h"

#include <mutex>
#include <vector>

namespace
{
// Reads the private and team template folders on a worker thread and fills the template tree with
// them through messages. Prepare first copies the window handles, load number and folder paths, so
// that Run needs no tree object. Run then clears the tree, walks both folders with ReadFolder and
// reports the end. Each message carries the load number, by which the tree can tell an outdated
// reader; a refused clear or insert stops the reading. Script files with a hot key in the registry
// show it after their name.
const struct
{
    const char* pszPrivate;
    const char* pszTeam;
} kLabels[] = {
    {"Oracle Private Templates", "Oracle Team templates"},
    {"MySQL Private Templates", "MySQL Team Templates"},
    {"Birdstep Private Templates", "Birdstep Team Templates"},
    {"Interbase Private Templates", "Interbase Team Templates"},
    {"PostgreSQL Private Templates", "PostgreSQL Team Templates"},
    {"MSSQL Private Templates", "MSSQL Team Templates"},
};

// Guards g_insertHook, which is set and read from different threads.
std::mutex g_hookLock;
std::function<void(int)> g_insertHook;

void runInsertHook(int nLoad)
{
    // The hook is copied under the lock and called outside it, so a hook that blocks or replaces
    // itself cannot deadlock.
    std::function<void(int)> hook;
    {
        std::lock_guard<std::mutex> lock(g_hookLock);
        hook = g_insertHook;
    }
    if (hook)
        hook(nLoad);
}
} // namespace

void SetReadTemplatesInsertHookForTest(std::function<void(int nLoad)> hook)
{
    std::lock_guard<std::mutex> lock(g_hookLock);
    g_insertHook = std::move(hook);
}

CUIThreadReadTemplates::CUIThreadReadTemplates()
{
    // The thread object deletes itself when its thread ends; whoever starts it must not delete it.
    m_bAutoDelete = TRUE;
}

// Must run before the thread starts. The tree is required, while pShow may be null, which leaves
// no window to show at the end.
void CUIThreadReadTemplates::Prepare(ATemplateTreeCtrl* pTree, int nKind, CWnd* pShow)
{
    m_hTree = pTree->GetSafeHwnd();
    m_nLoad = pTree->GetLoadNumber();
    m_hShow = pShow ? pShow->GetSafeHwnd() : nullptr;
    m_nKind = nKind;
    m_strPrivateFolder = ATemplateTreeCtrl::GetTemplateFolder(TRUE, nKind);
    m_strTeamFolder = ATemplateTreeCtrl::GetTemplateFolder(FALSE, nKind);
}

const char* CUIThreadReadTemplates::GetFolderLabel(BOOL bPrivate, int nKind)
{
    // Kinds count from 1, the table from 0: kind 1 reads entry 0 and kind 6 the last one. For 0 or
    // 7 the result is null, which Run takes as an unknown kind.
    if (nKind < 1 || nKind > static_cast<int>(std::size(kLabels)))
        return nullptr;
    return bPrivate ? kLabels[nKind - 1].pszPrivate : kLabels[nKind - 1].pszTeam;
}

void CUIThreadReadTemplates::ParseHotKey(const CString& data, BYTE& fVirt, WORD& wKey)
{
    const AAdaptorKeyManager::Binding binding = AAdaptorKeyManager::ParseData(data);
    // The bits are those of an ACCEL entry: FALT is 0x10, FCONTROL 8 and FSHIFT 4. Ctrl with Shift
    // gives 12.
    fVirt = static_cast<BYTE>((binding.bAlt ? 0x10 : 0) | (binding.bCtrl ? 8 : 0) | (binding.bShift ? 4 : 0));
    wKey = binding.wKey;
}

// Gives an empty string when the key cannot be opened, the script has no value or the read fails;
// callers treat all three as no hot key.
CString CUIThreadReadTemplates::ReadHotKey(const CString& scriptPath)
{
    HKEY hKeys = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, AAdaptorKeyManager::kKeysKey, 0, KEY_READ, &hKeys) != ERROR_SUCCESS)
        return CString();
    CString data;
    DWORD dwType = 0;
    DWORD cbData = 0;
    // This first query passes no buffer and only learns the size.
    if (RegQueryValueEx(hKeys, scriptPath, nullptr, &dwType, nullptr, &cbData) == ERROR_SUCCESS)
    {
        // Registry text may be stored without its final zero, so the buffer has one zero byte more
        // than is offered for reading. For 10 stored bytes it holds 11, and the last stays zero. A
        // value that grew in between fails the second query.
        std::vector<BYTE> buffer(cbData + 1, 0);
        cbData = static_cast<DWORD>(buffer.size() - 1);
        if (RegQueryValueEx(hKeys, scriptPath, nullptr, &dwType, buffer.data(), &cbData) == ERROR_SUCCESS)
            data = CString(reinterpret_cast<const char*>(buffer.data()));
    }
    RegCloseKey(hKeys);
    return data;
}

HTREEITEM CUIThreadReadTemplates::Insert(HTREEITEM hParent, const CString& label, int nImage)
{
    ATemplateTreeCtrl::ReaderItem item{hParent, label, nImage};
    // SendMessage returns only after the tree has handled the request, so the item can live on
    // this stack.
    const auto hItem = reinterpret_cast<HTREEITEM>(::SendMessage(m_hTree, ATemplateTreeCtrl::kReaderInsert,
                                                                 static_cast<WPARAM>(m_nLoad),
                                                                 reinterpret_cast<LPARAM>(&item)));
    if (hItem != nullptr)
        runInsertHook(m_nLoad);
    return hItem;
}

// Depth first: a subfolder is filled before the next entry is read. FALSE means that an insert was
// refused, and it passes up through all levels to end the whole walk. The folder must end with a
// slash, because search pattern and file names are appended directly.
BOOL CUIThreadReadTemplates::ReadFolder(BOOL bPrivate, const CString& folder, HTREEITEM hParent,
                                        const char* pszLabel)
{
    // Only the top call comes without a parent; it makes the root item itself, the one place where
    // the label is used.
    if (hParent == nullptr)
    {
        hParent =
            Insert(TVI_ROOT, pszLabel != nullptr ? pszLabel : "Templates", ATemplateTreeCtrl::kFolderImage);
        if (hParent == nullptr)
            return FALSE;
    }
    const int nScriptImage =
        bPrivate ? ATemplateTreeCtrl::kPrivateScriptImage : ATemplateTreeCtrl::kTeamScriptImage;
    // The entries come sorted by name: a folder lists the same way on every machine.
    CFileFind finder;
    BOOL bMore = finder.FindFile(folder + "*.*");
    while (bMore)
    {
        // Called before the entry is looked at: it loads the current entry and tells whether
        // another follows. The continue statements below therefore never skip the advance.
        bMore = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        const CString name = finder.GetFileName();
        if (finder.IsDirectory())
        {
            const HTREEITEM hFolder = Insert(hParent, name, ATemplateTreeCtrl::kFolderImage);
            if (hFolder == nullptr)
                return FALSE;
            CString sub = folder;
            if (sub.Right(1) != "/")
                sub += "/";
            if (!ReadFolder(bPrivate, sub + name + "/", hFolder, nullptr))
                return FALSE;
            continue;
        }
        // The last dot splits the name: "a.b.bas" becomes label "a.b" with extension "bas", and a
        // name without a dot stays whole.
        const int nDot = name.ReverseFind('.');
        const CString label = nDot >= 0 ? name.Left(nDot) : name;
        const CString extension = nDot >= 0 ? name.Mid(nDot + 1) : CString();
        const int nImage =
            extension.CompareNoCase("bas") == 0 ? nScriptImage : ATemplateTreeCtrl::kOtherFileImage;
        CString text = label;
        if (m_bHotKeys)
        {
            // Every file is looked up under its ".bas" name.
            CString scriptPath;
            // In folder "/t/", both "load.bas" and "load.txt" look for "/t/load.bas" and so show
            // the same hot key.
            scriptPath.Format("%s%s.bas", static_cast<LPCTSTR>(folder), static_cast<LPCTSTR>(label));
            const CString data = ReadHotKey(scriptPath);
            if (!data.IsEmpty())
            {
                BYTE fVirt = 0;
                WORD wKey = 0;
                ParseHotKey(data, fVirt, wKey);
                text = label + " - " + AAdaptorKeyManager::GetHotKeyText(fVirt, wKey);
            }
        }
        if (Insert(hParent, text, nImage) == nullptr)
            return FALSE;
    }
    return TRUE;
}

int CUIThreadReadTemplates::Run()
{
    m_nDone = 0;
    m_nRunning = 1;
    HKEY hKeys = nullptr;
    // Opened only to learn whether the key exists; without it, ReadFolder skips the registry
    // lookup for each file. ReadHotKey opens the key anew for itself.
    m_bHotKeys =
        RegOpenKeyEx(HKEY_LOCAL_MACHINE, AAdaptorKeyManager::kKeysKey, 0, KEY_READ, &hKeys) == ERROR_SUCCESS;
    if (GetFolderLabel(TRUE, m_nKind) != nullptr)
    {
        // Zero means that the tree no longer accepts this load, and then neither folder is read.
        BOOL bCurrent =
            ::SendMessage(m_hTree, ATemplateTreeCtrl::kReaderClear, static_cast<WPARAM>(m_nLoad), 0) != 0;
        if (bCurrent && !m_strPrivateFolder.IsEmpty())
            bCurrent = ReadFolder(TRUE, m_strPrivateFolder, nullptr, GetFolderLabel(TRUE, m_nKind));
        // The team folder comes second and is skipped when the private one was broken off. An
        // empty path just leaves its folder out.
        if (bCurrent && !m_strTeamFolder.IsEmpty())
            ReadFolder(FALSE, m_strTeamFolder, nullptr, GetFolderLabel(FALSE, m_nKind));
    }
    // The tree expands its items and shows the window only for its current load; it also ends
    // the loading state there.
    ::SendMessage(m_hTree, ATemplateTreeCtrl::kReaderDone, static_cast<WPARAM>(m_nLoad),
                  reinterpret_cast<LPARAM>(m_hShow));
    if (m_bHotKeys)
        RegCloseKey(hKeys);
    m_nDone = 1;
    m_nRunning = 0;
    return ExitInstance();
}
