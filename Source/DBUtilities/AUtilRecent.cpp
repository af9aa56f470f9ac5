// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's own most-recently-used lists of files and projects, their two submenus
// of the main menu, and opening a file by its kind.
//
// Registry layout (HKEY_LOCAL_MACHINE):
//   Software\Tarvik\Recent Files      "File1" .. "File10"       REG_SZ full paths, 1 the newest
//   Software\Tarvik\Recent Projects   "Project1" .. "Project10" REG_SZ full paths, 1 the newest
// A list ends at its first missing number. The framework's own recent-file list is separate.
#include "DBUtilities/AUtil.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "BCMenu/BCMenu.h"
#include "Registry/ARegistry.h"
#include "Windows/ViewContainer.h"

#include "core/CObList.h"
#include "core/CStringArray.h"
#include "ui/CDocument.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/CView.h"
#include "ui/WinMenu.h"

namespace
{
// One of the two lists: its key, value-name format, submenu position and first command.
struct RecentList
{
    const char* pszKey;
    const char* pszSubKey;
    const char* pszValueFormat;
    int nSubMenu;
    UINT nFirstCommand;
};
const RecentList kRecentFiles = {"Software\\Tarvik\\Recent Files", "Recent Files", "File%i", 18, 8706};
const RecentList kRecentProjects = {"Software\\Tarvik\\Recent Projects", "Recent Projects", "Project%i", 19,
                                    8759};
constexpr int kMaxEntries = 10;
constexpr UINT kCommandBeyondTen = 999;

CString ValueName(const RecentList& list, int k)
{
    CString name;
    name.Format(list.pszValueFormat, k);
    return name;
}

void Store(const RecentList& list, const CString& path)
{
    CStringArray entries;
    BOOL bFound = FALSE;
    {
        ARegistry registry;
        if (registry.Open(HKEY_LOCAL_MACHINE, list.pszKey, KEY_READ))
        {
            for (int k = 1; k <= kMaxEntries; ++k)
            {
                CString value;
                if (!registry.ReadString(ValueName(list, k), value))
                    break;
                entries.Add(value);
                if (value == path)
                    bFound = TRUE;
            }
            registry.Close();
        }
        else
        {
            ARegistry parent;
            if (!parent.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE) &&
                !parent.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE))
                return;
            parent.WriteSubKeyString(list.pszSubKey, "", "");
            parent.Close();
        }
    }
    if (!bFound)
        entries.InsertAt(0, path);
    ARegistry registry;
    if (!registry.Open(HKEY_LOCAL_MACHINE, list.pszKey, KEY_WRITE))
        return;
    const int nCount = entries.GetSize() < kMaxEntries ? int(entries.GetSize()) : kMaxEntries;
    for (int k = 1; k <= nCount; ++k)
        registry.WriteString(ValueName(list, k), entries[k - 1]);
    registry.Close();
}

CString Get(const RecentList& list, int k)
{
    ARegistry registry;
    CString value;
    if (!registry.Open(HKEY_LOCAL_MACHINE, list.pszKey, KEY_READ))
        return value;
    if (!registry.ReadString(ValueName(list, k), value))
        value.Empty();
    registry.Close();
    return value;
}

HMENU MainMenu()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    return pFrame ? pFrame->GetMainMenu()->GetSafeHmenu() : nullptr;
}
} // namespace

void AUtil::StoreRecentFile(const CString& path)
{
    Store(kRecentFiles, path);
}

void AUtil::StoreRecentProject(const CString& path)
{
    Store(kRecentProjects, path);
}

void AUtil::AddRecentFile(const CString& path)
{
    StoreRecentFile(path);
    UpdateRecentFilesMenu();
}

void AUtil::AddRecentProject(const CString& path)
{
    StoreRecentProject(path);
}

CString AUtil::GetRecentFile(int k)
{
    return Get(kRecentFiles, k);
}

CString AUtil::GetRecentProject(int k)
{
    return Get(kRecentProjects, k);
}

void AUtil::FillRecentMenu(HMENU hMenuBar, BOOL bProjects)
{
    const RecentList& list = bProjects ? kRecentProjects : kRecentFiles;
    HMENU hFirst = hMenuBar ? ::GetSubMenu(hMenuBar, 0) : nullptr;
    HMENU hMenu = hFirst ? ::GetSubMenu(hFirst, list.nSubMenu) : nullptr;
    if (hMenu == nullptr)
        return;
    const int nItems = ::GetMenuItemCount(hMenu);
    ARegistry registry;
    if (!registry.Open(HKEY_LOCAL_MACHINE, list.pszKey, KEY_READ))
        return;
    for (int k = 1;; ++k)
    {
        CString path;
        if (!registry.ReadString(ValueName(list, k), path))
            break;
        const UINT nID = k <= kMaxEntries ? list.nFirstCommand + UINT(k - 1) : kCommandBeyondTen;
        if (nItems < k)
            ::AppendMenu(hMenu, MF_STRING, nID, path);
        else
            ::ModifyMenu(hMenu, nID, MF_BYCOMMAND | MF_STRING, nID, path);
    }
    registry.Close();
}

void AUtil::UpdateRecentFilesMenu()
{
    FillRecentMenu(MainMenu(), FALSE);
}

void AUtil::UpdateRecentProjectsMenu()
{
    FillRecentMenu(MainMenu(), TRUE);
}

CView* AUtil::FindEditorByPath(const CString& path)
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->FindEditorByPath(path) : nullptr;
}

BOOL AUtil::OpenFile(const CString& path, BOOL bActivateIfOpen)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return FALSE;
    if (bActivateIfOpen)
    {
        if (CView* pView = FindEditorByPath(path))
        {
            pView->SetFocus();
            auto* pMain = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
            if (pMain && pView->GetParentFrame())
                pMain->MDIActivate(pView->GetParentFrame());
            return TRUE;
        }
    }
    const int nDot = path.ReverseFind('.');
    CString extension = nDot >= 0 ? path.Mid(nDot + 1) : CString();
    extension.MakeUpper();
    for (const char* pszImage : {"JPG", "GIF", "BMP", "ICO", "WMF", "EMF"})
    {
        if (extension == pszImage)
        {
            CString imagePath = path;
            return pApp->OpenImageTemplate(&imagePath);
        }
    }
    return pApp->OpenSqlFile(path);
}
