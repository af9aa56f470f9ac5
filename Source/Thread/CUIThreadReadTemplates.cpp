// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: the template reader (see CUIThreadReadTemplates.h).
#include "Thread/CUIThreadReadTemplates.h"

#include "DockableWindow/ATemplateTreeCtrl.h"

#include "core/CFileFind.h"
#include "core/Registry.h"
#include "ui/WindowFunctions.h"

#include <vector>

namespace
{
// TRUE when the key holds a value of that name.
BOOL HasValue(HKEY hKeys, const CString& name, CString& data)
{
    // No open key means that no template has a key; the files are still listed.
    if (hKeys == nullptr)
        return FALSE;
    DWORD dwType = 0;
    DWORD cbData = 0;
    // The first call asks only for the size and the second fetches the data.
    if (RegQueryValueEx(hKeys, name, nullptr, &dwType, nullptr, &cbData) != ERROR_SUCCESS)
        return FALSE;
    // One zeroed byte more than the data, so that a value stored without a closing zero still
    // ends: 3 bytes of data get a buffer of 4.
    std::vector<BYTE> buffer(cbData + 1, 0);
    cbData = static_cast<DWORD>(buffer.size());
    if (RegQueryValueEx(hKeys, name, nullptr, &dwType, buffer.data(), &cbData) != ERROR_SUCCESS)
        return FALSE;
    data = CString(reinterpret_cast<const char*>(buffer.data()));
    return TRUE;
}
} // namespace

// Keeps window handles instead of pointers and reads both folders here, so the thread itself never
// touches the window objects. The tree is needed at once and must not be null; the window to show
// may be.
CUIThreadReadTemplates::CUIThreadReadTemplates(ATemplateTreeCtrl* pTree, int nKind, CWnd* pShow, int nLoad)
    : m_hTree(pTree->GetSafeHwnd()), m_hShow(pShow ? pShow->GetSafeHwnd() : nullptr), m_nKind(nKind), m_nLoad(nLoad)
{
    m_bAutoDelete = TRUE;
    m_strPrivateFolder = ATemplateTreeCtrl::GetTemplateFolder(TRUE, nKind);
    m_strTeamFolder = ATemplateTreeCtrl::GetTemplateFolder(FALSE, nKind);
}

HTREEITEM CUIThreadReadTemplates::Insert(HTREEITEM hParent, const CString& label, int nImage)
{
    // The item can live on the stack because SendMessage() returns only when the tree has handled
    // it. The load number goes along so that the tree can tell which load the item belongs to.
    ATemplateTreeCtrl::ReaderItem item{hParent, label, nImage};
    return reinterpret_cast<HTREEITEM>(::SendMessage(m_hTree, ATemplateTreeCtrl::kReaderInsert,
                                                     static_cast<WPARAM>(m_nLoad), reinterpret_cast<LPARAM>(&item)));
}

// Adds the folder's entries below hParent, going into each subfolder before the next entry. The
// path must end with a separator, since the pattern and the names are appended directly. A refused
// insert returns FALSE through all levels and ends the walk.
BOOL CUIThreadReadTemplates::ListFolder(HKEY hKeys, const CString& folder, HTREEITEM hParent, int nScriptImage)
{
    CFileFind finder;
    BOOL bMore = finder.FindFile(folder + "*.*");
    while (bMore)
    {
        // Moves to the entry read below and tells whether another follows, so the last entry is
        // still handled when this returns FALSE.
        bMore = finder.FindNextFile();
        // Going into "." or ".." would never end.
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
            // The subfolder is passed on with its separator: "a/" and "b" give "a/b/".
            if (!ListFolder(hKeys, sub + name + "/", hFolder, nScriptImage))
                return FALSE;
            continue;
        }
        // Only the last dot counts: "a.b.bas" gives the label "a.b" and the extension "bas". A
        // name without a dot is all label.
        const int nDot = name.ReverseFind('.');
        const CString label = nDot >= 0 ? name.Left(nDot) : name;
        const CString extension = nDot >= 0 ? name.Mid(nDot + 1) : CString();
        const int nImage = extension.CompareNoCase("bas") == 0 ? nScriptImage : ATemplateTreeCtrl::kOtherFileImage;
        CString text = label;
        CString data;
        CString valueName;
        // The value name contains the folder, so equal names in different folders have separate
        // keys.
        valueName.Format("%s%s.bas", static_cast<LPCTSTR>(folder), static_cast<LPCTSTR>(label));
        if (HasValue(hKeys, valueName, data))
            text = ATemplateTreeCtrl::LabelWithKey(label, ATemplateTreeCtrl::KeyTextFromData(data));
        if (Insert(hParent, text, nImage) == nullptr)
            return FALSE;
    }
    return TRUE;
}

int CUIThreadReadTemplates::Run()
{
    HKEY hKeys = nullptr;
    // Not fatal: the tree is then filled without key texts.
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, ATemplateTreeCtrl::kKeysKey, 0, KEY_READ, &hKeys) != ERROR_SUCCESS)
        hKeys = nullptr;
    BOOL bCurrent = TRUE;
    // A kind without a root label has nothing to list, but the closing message below is still
    // sent.
    if (ATemplateTreeCtrl::GetRootLabel(TRUE, m_nKind) != nullptr)
    {
        // An answer of 0 means the tree does not accept this load, and both roots are then
        // skipped.
        bCurrent = ::SendMessage(m_hTree, ATemplateTreeCtrl::kReaderClear, static_cast<WPARAM>(m_nLoad), 0) != 0;
        const struct
        {
            BOOL bPrivate;
            const CString& folder;
            int nImage;
        } roots[] = {{TRUE, m_strPrivateFolder, ATemplateTreeCtrl::kPrivateScriptImage},
                     {FALSE, m_strTeamFolder, ATemplateTreeCtrl::kTeamScriptImage}};
        for (const auto& root : roots)
        {
            // A root without a folder is left out. Once bCurrent is FALSE it stays so, and no
            // later root is tried.
            if (!bCurrent || root.folder.IsEmpty())
                continue;
            const HTREEITEM hRoot =
                Insert(TVI_ROOT, ATemplateTreeCtrl::GetRootLabel(root.bPrivate, m_nKind), ATemplateTreeCtrl::kFolderImage);
            bCurrent = hRoot != nullptr && ListFolder(hKeys, root.folder, hRoot, root.nImage);
        }
    }
    // The tree expands its items and shows the window only for its current load; it also ends
    // the loading state there.
    ::SendMessage(m_hTree, ATemplateTreeCtrl::kReaderDone, static_cast<WPARAM>(m_nLoad),
                  reinterpret_cast<LPARAM>(m_hShow));
    if (hKeys)
        RegCloseKey(hKeys);
    return ExitInstance();
}
