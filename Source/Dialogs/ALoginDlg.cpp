// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ALoginDlg, the login-dialog kit: the values and their controls,
// profile list, a profile's fields, Delete, the connection folder and its choice, the connect and
// its refusal, the profile saved, the library remembered, OK only after a connect.
#include "Dialogs/ALoginDlg.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Windows/FolderDlg.h"
#include "Connection/AConnection.h"
#include "Registry/APreferenceStore.h"
#include "Registry/ARegistry.h"
#include "Registry/TraceLog.h"

#include "core/FileNames.h"
#include "ui/CButton.h"
#include "ui/CDataExchange.h"
#include "ui/CFileDialog.h"
#include "ui/CResourceManager.h"
#include "ui/DialogDataExchange.h"

#ifndef TARVIK_LIBRARY_ARCHITECTURE
#define TARVIK_LIBRARY_ARCHITECTURE ""
#endif

IMPLEMENT_DYNAMIC(ALoginDlg, ADialog)

namespace
{
constexpr UINT kFolderIcon = 5316;
constexpr LPCTSTR kDirectorySelection = "Directory Selection";
constexpr LPCTSTR kDefault = "(default)";
} // namespace

ALoginDlg::ALoginDlg(const Layout& layout, CWnd* pParent)
    : ADialog(layout.nTemplate, pParent), m_layout(layout)
{
}

ALoginDlg::~ALoginDlg() = default;

BOOL ALoginDlg::OnInitDialog()
{
    const CString traceName = m_layout.pszTraceName ? m_layout.pszTraceName : "";
    if (!traceName.IsEmpty())
        TraceText(traceName + "::OnInitDialog -> Start OnInitDialog");
    m_profiles.SubclassDlgItem(m_layout.nProfileList, this);
    if (auto* pButton = static_cast<CButton*>(GetDlgItem(m_layout.nFolder)))
        pButton->SetIcon(AfxLoadIcon(kFolderIcon));
    ADialog::OnInitDialog();
    PrepareControls();
    FillProfiles();
    ProfilesListed();
    if (!traceName.IsEmpty())
        TraceText(traceName + "::OnInitDialog -> End OnInitDialog");
    return FALSE; // the focus was placed by applying the first profile
}

void ALoginDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    for (int i = 0; i < m_layout.nValues; ++i)
    {
        const Entry& field = m_layout.fields[i];
        if (field.nControl == 0 || (field.nFlags & kNoExchange))
            continue;
        if (!(field.nFlags & kExchangeAsText))
            DDX_Text(pDX, field.nControl, m_values[i]);
        else if (pDX->m_bSaveAndValidate)
            GetDlgItemText(field.nControl, m_values[i]);
        else
            SetDlgItemText(field.nControl, m_values[i]);
    }
}

BOOL ALoginDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (nID == m_layout.nProfileList && nCode == CBN_SELCHANGE)
    {
        OnSelchangeProfiles();
        return TRUE;
    }
    if (nID == m_layout.nDelete && nCode == BN_CLICKED)
    {
        OnDeleteProfile();
        return TRUE;
    }
    if (nID == m_layout.nFolder && nCode == BN_CLICKED)
    {
        OnConnectionFolder();
        return TRUE;
    }
    return ADialog::OnCommand(wParam, lParam);
}

// ---- Profiles ----

int ALoginDlg::GetProfileCount()
{
    APreferenceStore* pStore = Store();
    return pStore ? pStore->GetLastIndex(m_layout.nProfileKind) + 1 : 0;
}

int ALoginDlg::GetProfileImageAt(int)
{
    return m_layout.nImage;
}

CString ALoginDlg::StoredField(int nProfile, int nField) const
{
    APreferenceStore* pStore = Store();
    return pStore ? Field(pStore->GetProfileField(m_layout.nProfileKind, nField, nProfile)) : CString();
}

void ALoginDlg::FillProfiles()
{
    m_profiles.ResetContent();
    const int nCount = GetProfileCount();
    for (int i = 0; i < nCount; ++i)
        m_profiles.AddItem(GetProfileImageAt(i), GetProfileText(i));
    if (nCount > 0)
        m_profiles.SetCurSel(0);
    OnSelchangeProfiles();
}

void ALoginDlg::EnableProfileButtons(BOOL bEnable)
{
    for (UINT nID : {m_layout.nDelete, m_layout.nFolder})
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

void ALoginDlg::ApplyProfile(int nLine)
{
    const UINT nUserControl = m_layout.fields[m_layout.nUserValue].nControl;
    const UINT nPasswordControl = m_layout.fields[m_layout.nPasswordValue].nControl;
    if (nLine < 0 || Store() == nullptr)
    {
        for (int i = 0; i < m_layout.nValues; ++i)
        {
            const Entry& field = m_layout.fields[i];
            if (field.nControl && field.nProfileField >= 0 &&
                !(field.nFlags & (kShowOnlyGiven | kNotFromProfile)))
                SetDlgItemText(field.nControl, "");
        }
        GotoDlgCtrl(GetDlgItem(m_layout.nFirstFocus));
        return;
    }
    // The fields come from the stored profile itself (a line cannot be taken apart again when a
    // name holds the line's separators); the password is never filled in.
    const int nProfile = ProfileOfLine(nLine);
    CString user;
    for (int i = 0; i < m_layout.nValues; ++i)
    {
        const Entry& field = m_layout.fields[i];
        if (i == m_layout.nPasswordValue || field.nControl == 0 || field.nProfileField < 0 ||
            (field.nFlags & kNotFromProfile))
            continue;
        CString text = StoredField(nProfile, field.nProfileField);
        CString trimmed = text;
        trimmed.Trim();
        if ((field.nFlags & kShowTrimmed) || ((field.nFlags & kShowBlankEmpty) && trimmed.IsEmpty()))
            text = trimmed;
        if (field.nFlags & kShowLowerCase)
            text.MakeLower();
        if ((field.nFlags & kShowDefaultEmpty) && text == kDefault)
            text.Empty();
        if ((field.nFlags & kShowOnlyGiven) && text.IsEmpty())
            continue;
        if (i == m_layout.nUserValue)
            user = text;
        SetDlgItemText(field.nControl, text);
    }
    if (m_layout.bClearPassword)
        SetDlgItemText(nPasswordControl, "");
    GotoDlgCtrl(GetDlgItem(user.IsEmpty() ? nUserControl : nPasswordControl));
}

void ALoginDlg::DeleteProfile(int nLine)
{
    // The entered fields name the profile, compared without regard to case.
    CString keys[3];
    for (int i = 0; i < 3 && m_layout.anDeleteKeys[i] >= 0; ++i)
        GetDlgItemText(m_layout.fields[m_layout.anDeleteKeys[i]].nControl, keys[i]);
    APreferenceStore* pStore = Store();
    if (pStore == nullptr)
        return;
    const int nBefore = pStore->GetLastIndex(m_layout.nProfileKind);
    pStore->RemoveConnection(m_layout.nProfileKind, keys);
    // Edited fields name none: the line's own profile goes.
    if (m_layout.bDeleteLineWhenUnmatched && pStore->GetLastIndex(m_layout.nProfileKind) == nBefore)
        pStore->RemoveConnectionAt(m_layout.nProfileKind, ProfileOfLine(nLine));
}

void ALoginDlg::OnDeleteProfile()
{
    const int nIndex = m_profiles.GetCurSel();
    if (nIndex < 0 || nIndex >= GetProfileCount())
        return;
    DeleteProfile(nIndex);
    FillProfiles();
}

void ALoginDlg::TakeProfile(int nProfile)
{
    for (int i = 0; i < m_layout.nValues; ++i)
    {
        const Entry& field = m_layout.fields[i];
        if (field.nProfileField < 0 || (field.nFlags & kNotFromProfile))
            continue;
        const CString value = StoredField(nProfile, field.nProfileField);
        if (!(value.IsEmpty() && (field.nFlags & kShowOnlyGiven)))
            m_values[i] = value;
    }
}

void ALoginDlg::SaveProfile()
{
    APreferenceStore* pStore = Store();
    if (pStore == nullptr)
        return;
    CString profile[APreferenceStore::kColumns];
    for (int i = 0; i < m_layout.nValues; ++i)
        if (m_layout.fields[i].nProfileField >= 0)
            profile[m_layout.fields[i].nProfileField] = m_values[i];
    pStore->AddConnection(m_layout.nProfileKind, profile);
}

// ---- The connection folder ----

void ALoginDlg::OnConnectionFolder()
{
    BOOL bChosen;
    {
        FolderDlg folder;
        bChosen = folder.ShowConnectionFolder(UINT(m_layout.nFolderPage));
    }
    AMainFrameServices* pFrame = TarvikApp() ? TarvikApp()->GetMainFrame() : nullptr;
    if (bChosen && pFrame && pFrame->GetSelectedConnectionProfile() >= 0)
        OnOK();
}

void ALoginDlg::TakeFolderSelection(int& nPage, int& nProfile)
{
    nPage = -1;
    nProfile = -1;
    AMainFrameServices* pFrame = TarvikApp() ? TarvikApp()->GetMainFrame() : nullptr;
    if (pFrame == nullptr)
        return;
    nPage = pFrame->GetSelectedConnectionFolder();
    nProfile = pFrame->GetSelectedConnectionProfile();
    pFrame->SetSelectedConnectionFolder(-1);
    pFrame->SetSelectedConnectionProfile(-1);
}

ALoginDlg::Source ALoginDlg::ChooseSource(const Layout& layout, int nPage, int nProfile)
{
    if (layout.nStopPages == kOtherKindsStop)
    {
        if (nProfile < 0)
            return Source::Fields;
        return nPage == layout.nFolderPage ? Source::Profile : Source::Stop;
    }
    if (nPage >= 0 && nPage < 32 && (layout.nStopPages & (1u << nPage)))
        return Source::Stop;
    return nPage == layout.nFolderPage ? Source::Profile : Source::Fields;
}

// ---- The connect ----

void ALoginDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (ConnectToDatabase())
        EndDialog(IDOK);
}

BOOL ALoginDlg::ConnectToDatabase()
{
    AUtilBase().SetCursor(IDC_WAIT);
    int nPage = -1, nProfile = -1;
    TakeFolderSelection(nPage, nProfile);
    const Source source = ChooseSource(m_layout, nPage, nProfile);
    if (source == Source::Stop)
    {
        // The folder's choice names no login of this kind.
        m_nConnected = 0;
        AUtilBase().SetCursor(IDC_ARROW);
        return FALSE;
    }
    APreferenceStore* pStore = Store();
    const BOOL bProfile = source == Source::Profile && nProfile >= 0 && pStore &&
                          nProfile <= pStore->GetLastIndex(m_layout.nProfileKind);
    if (bProfile)
        TakeProfile(nProfile);
    else if (!TakeFields())
    {
        AUtilBase().SetCursor(IDC_ARROW);
        return FALSE;
    }
    std::unique_ptr<AConnection> pConnection(OpenConnection());
    AUtilBase().SetCursor(IDC_ARROW);
    if (pConnection == nullptr)
    {
        // The kind has reported it; the dialog stays open as typed.
        m_nConnected = 0;
        SetConnection(nullptr);
        OnConnectRefused();
        return FALSE;
    }
    m_nConnected = 1;
    SaveProfile();
    SetConnection(pConnection.release());
    // Only a library that worked is remembered for the next login.
    if (m_layout.pszLibraryValue && m_layout.nLibraryValue >= 0)
        WriteLibraryPath(m_layout.pszLibraryValue, m_values[m_layout.nLibraryValue]);
    return TRUE;
}

AConnection* ALoginDlg::Connected(std::unique_ptr<AConnection> pConnection, BOOL bConnected, BOOL bShowError)
{
    if (bConnected)
        return pConnection.release();
    if (bShowError)
        pConnection->display_error();
    return nullptr;
}

void ALoginDlg::ClearFields(std::initializer_list<UINT> ids, UINT nFocusId)
{
    for (UINT nID : ids)
        SetDlgItemText(nID, "");
    GotoDlgCtrl(GetDlgItem(nFocusId));
}

// ---- Services ----

APreferenceStore* ALoginDlg::Store()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetPreferenceStore() : nullptr;
}

CString ALoginDlg::Field(const CString* pField)
{
    return pField ? *pField : CString();
}

CString ALoginDlg::ShownName(const CString& name, const CString& whenEmpty, BOOL bLower)
{
    CString shown = name;
    shown.Trim();
    if (shown.IsEmpty())
        shown = whenEmpty;
    if (bLower)
        shown.MakeLower();
    return shown;
}

CString ALoginDlg::JoinedProfileText(const CString& first, const CString& second)
{
    if (first.IsEmpty() && second.IsEmpty())
        return kDefault;
    CString text;
    text.Format("%s - %s", first.GetString(), second.GetString());
    text.Trim();
    return text;
}

CString ALoginDlg::Text(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

void ALoginDlg::TraceText(const CString& text)
{
    if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->IsTraceActive())
        TraceLog(text);
}

// ---- Client libraries ----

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
    if (AfxFileNameOf(chosenPath) != kDirectorySelection)
        return chosenPath; // the file itself, in the case the file system has it
    const int nStart = AfxFileNameStart(chosenPath);
    CString folder = nStart > 0 ? chosenPath.Left(nStart - 1) : CString();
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
