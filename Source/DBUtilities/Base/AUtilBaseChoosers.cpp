// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilBase's choosers — the shell's folder chooser, a file dialog with fixed
// options — and the system image list's icon of a file or folder.
#include "DBUtilities/Base/AUtilBase.h"

#include "core/Diagnostics.h"
#include "core/WinFile.h"
#include "ui/CFileDialog.h"
#include "ui/MessageBox.h"
#include "ui/ShellBrowse.h"
#include "ui/ShellFileInfo.h"

namespace
{
// The name the file dialog starts with when no file is given: a user who wants a folder opens it
// and presses OK, and the caller takes the folder part of the path.
constexpr LPCTSTR kDirectorySelection = "Directory Selection";
constexpr UINT kAllFilesFilterID = 1416;
constexpr LPCTSTR kAllFilesFilter = "All Files (*.*)|*.*||";
} // namespace

CString AUtilBase::BrowseForFolder(HWND hWndOwner, LPCTSTR lpszTitle, UINT nFlags)
{
    LPMALLOC pMalloc = nullptr;
    if (FAILED(SHGetMalloc(&pMalloc)) || pMalloc == nullptr)
        return CString();
    TCHAR szDisplayName[MAX_PATH] = "";
    BROWSEINFO bi{};
    bi.hwndOwner = hWndOwner;
    bi.pszDisplayName = szDisplayName;
    bi.lpszTitle = lpszTitle;
    bi.ulFlags = nFlags;
    LPITEMIDLIST pidl = SHBrowseForFolder(&bi);
    if (pidl == nullptr)
    {
        pMalloc->Release();
        return CString();
    }
    TCHAR szPath[MAX_PATH] = "";
    const BOOL bPath = SHGetPathFromIDList(pidl, szPath);
    pMalloc->Free(pidl);
    pMalloc->Release();
    if (!bPath || szPath[0] == '\0')
    {
        AfxMessageBox("Failed to get directory", MB_OK | MB_ICONERROR);
        return CString();
    }
    return CString(szPath);
}

int AUtilBase::GetFileIconIndex(LPCTSTR lpszPath, BOOL bFolder, BOOL bOpen)
{
    SHFILEINFO sfi{};
    const UINT uFlags =
        SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES | (bOpen ? SHGFI_OPENICON : 0);
    SHGetFileInfo(lpszPath, bFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL, &sfi, sizeof(sfi),
                  uFlags);
    return sfi.iIcon;
}

BOOL AUtilBase::ChooseFile(CString& path, LPCTSTR lpszInitialPath, LPCTSTR lpszTitle, UINT nFilterID,
                           BOOL bOpen)
{
    CString fileName = kDirectorySelection;
    if (lpszInitialPath != nullptr)
    {
        const DWORD dwAttributes = ::GetFileAttributes(lpszInitialPath);
        // Any item that is no folder; here folders also carry the read-only and hidden bits.
        if (dwAttributes != INVALID_FILE_ATTRIBUTES && !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY))
            SplitPath(lpszInitialPath, nullptr, &fileName, nullptr);
    }
    CString filter;
    if (nFilterID != 0)
    {
        const BOOL bLoaded = filter.LoadString(nFilterID);
        ASSERT(bLoaded); // every caller's filter is in the string table
    }
    else if (!filter.LoadString(kAllFilesFilterID))
    {
        filter = kAllFilesFilter;
    }
    CFileDialog dlg(bOpen, nullptr, fileName, OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    filter);
    dlg.m_ofn.lpstrInitialDir = lpszInitialPath;
    dlg.m_ofn.lpstrTitle = lpszTitle;
    if (dlg.DoModal() == IDOK)
    {
        path = dlg.GetPathName();
        return TRUE;
    }
    path.Empty();
    return FALSE;
}
