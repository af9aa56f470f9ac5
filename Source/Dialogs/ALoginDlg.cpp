// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ALoginDlg, the login-dialog kit: profile list, Delete, the
// connection folder and its choice, OK only after a connect.
#include "Dialogs/ALoginDlg.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "FolderDlg.h"
#include "Connection/AConnection.h"
#include "Registry/TraceLog.h"
#include "Registry/ARegistry.h"

#include "ui/CButton.h"
#include "ui/CFileDialog.h"
#include "ui/CResourceManager.h"

#ifndef TARVIK_LIBRARY_ARCHITECTURE
#define TARVIK_LIBRARY_ARCHITECTURE ""
#endif

IMPLEMENT_DYNAMIC(ALoginDlg, ADialog)

namespace
{
constexpr UINT kFolderIcon = 5316;
constexpr LPCTSTR kDirectorySelection = "Directory Selection";

CMainFrame* MainFrame()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}
} // namespace

ALoginDlg::ALoginDlg(UINT nIDTemplate, int nFolderPage, UINT nProfileListId, UINT nDeleteId, UINT nFolderId,
                     CWnd* pParent)
    : ADialog(nIDTemplate, pParent), m_nFolderPage(nFolderPage), m_nProfileListId(nProfileListId),
      m_nDeleteId(nDeleteId), m_nFolderId(nFolderId)
{
}

ALoginDlg::~ALoginDlg() = default;

BOOL ALoginDlg::OnInitDialog()
{
    m_profiles.SubclassDlgItem(m_nProfileListId, this);
    if (auto* pButton = static_cast<CButton*>(GetDlgItem(m_nFolderId)))
        pButton->SetIcon(AfxLoadIcon(kFolderIcon));
    return ADialog::OnInitDialog();
}

BOOL ALoginDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (nID == m_nProfileListId && nCode == CBN_SELCHANGE)
    {
        OnSelchangeProfiles();
        return TRUE;
    }
    if (nID == m_nDeleteId && nCode == BN_CLICKED)
    {
        OnDeleteProfile();
        return TRUE;
    }
    if (nID == m_nFolderId && nCode == BN_CLICKED)
    {
        OnConnectionFolder();
        return TRUE;
    }
    return ADialog::OnCommand(wParam, lParam);
}

void ALoginDlg::FillProfiles()
{
    m_profiles.ResetContent();
    const int nCount = GetProfileCount();
    for (int i = 0; i < nCount; ++i)
        AddProfile(GetProfileImageAt(i), GetProfileText(i));
    if (nCount > 0)
        m_profiles.SetCurSel(0);
    OnSelchangeProfiles();
}

void ALoginDlg::EnableProfileButtons(BOOL bEnable)
{
    for (UINT nID : {m_nDeleteId, m_nFolderId})
        if (CWnd* pButton = GetDlgItem(nID))
            pButton->EnableWindow(bEnable);
}

void ALoginDlg::OnSelchangeProfiles()
{
    const int nIndex = m_profiles.GetCurSel();
    const BOOL bProfile = nIndex >= 0 && nIndex < GetProfileCount();
    ApplyProfile(bProfile ? nIndex : -1);
    EnableProfileButtons(bProfile);
}

void ALoginDlg::OnDeleteProfile()
{
    const int nIndex = m_profiles.GetCurSel();
    if (nIndex < 0 || nIndex >= GetProfileCount())
        return;
    DeleteProfile(nIndex);
    FillProfiles();
}

void ALoginDlg::OnConnectionFolder()
{
    BOOL bChosen;
    {
        FolderDlg folder;
        bChosen = folder.ShowConnectionFolder(UINT(m_nFolderPage));
    }
    CMainFrame* pFrame = MainFrame();
    if (bChosen && pFrame && pFrame->GetSelectedConnectionProfile() >= 0)
        OnOK();
}

void ALoginDlg::TakeFolderSelection(int& nPage, int& nProfile)
{
    nPage = -1;
    nProfile = -1;
    CMainFrame* pFrame = MainFrame();
    if (pFrame == nullptr)
        return;
    nPage = pFrame->GetSelectedConnectionFolder();
    nProfile = pFrame->GetSelectedConnectionProfile();
    pFrame->SetSelectedConnectionFolder(-1);
    pFrame->SetSelectedConnectionProfile(-1);
}

int ALoginDlg::TakeFolderChoice()
{
    int nPage = -1, nProfile = -1;
    TakeFolderSelection(nPage, nProfile);
    if (nProfile < 0)
        return -1;
    return nPage == m_nFolderPage ? nProfile : -2;
}

void ALoginDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (ConnectToDatabase())
        EndDialog(IDOK);
}

int ALoginDlg::BeginConnect(AUtil& util)
{
    util.SetCursor(IDC_WAIT);
    const int nChoice = TakeFolderChoice();
    if (nChoice == -2)
        util.SetCursor(IDC_ARROW);
    return nChoice;
}

void ALoginDlg::ClearFields(std::initializer_list<UINT> ids, UINT nFocusId)
{
    for (UINT nID : ids)
        SetDlgItemText(nID, "");
    GotoDlgCtrl(GetDlgItem(nFocusId));
}

APreferenceStore* ALoginDlg::Store()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetPreferenceStore() : nullptr;
}

CString ALoginDlg::Field(const CString* pField)
{
    return pField ? *pField : CString();
}

CString ALoginDlg::Text(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

void ALoginDlg::TraceText(const CString& text)
{
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp && pApp->IsTraceActive())
        TraceLog(text);
}

CString ALoginDlg::ReadLibraryPath(LPCTSTR lpszValueName, const CString& defaultPath)
{
    CString path;
    ARegistry registry;
    registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ);
    if (registry.ReadString(lpszValueName, path) && !path.IsEmpty())
        return path;
    return defaultPath;
}

void ALoginDlg::WriteLibraryPath(LPCTSTR lpszValueName, const CString& path)
{
    ARegistry registry;
    if (registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS))
        registry.WriteString(lpszValueName, path);
}

CString ALoginDlg::GetLibraryFolder()
{
    const CString architecture(TARVIK_LIBRARY_ARCHITECTURE);
    return architecture.IsEmpty() ? CString("/usr/lib") : "/usr/lib/" + architecture;
}

CString ALoginDlg::LibraryPathOfChoice(const CString& chosenPath, LPCTSTR defaultName)
{
    CString folder, name;
    AUtil().SplitPath(chosenPath, &folder, &name, nullptr);
    if (name != kDirectorySelection)
        return chosenPath; // the file itself, in the case the file system has it
    if (folder.IsEmpty() || folder.Right(1) != "/")
        folder += "/";
    return folder + defaultName;
}

BOOL ALoginDlg::BrowseLibrary(UINT nFieldId, const CString& title, const CString& filter, LPCTSTR defaultName)
{
    CFileDialog dialog(TRUE, nullptr, kDirectorySelection,
                       OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOTESTFILECREATE, filter, this);
    const CString folder = GetLibraryFolder();
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    SetDlgItemText(nFieldId, LibraryPathOfChoice(dialog.GetPathName(), defaultName));
    return TRUE;
}
