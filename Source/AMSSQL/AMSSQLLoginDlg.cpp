// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: AMSSQLLoginDlg, the SQL Server login: profile lines, the two modes and the
// OK rules, the folder's page rules, connect and profile.
#include "AMSSQL/AMSSQLLoginDlg.h"

#include "DBUtilities/AUtil.h"
#include "Kernel/AMSSQLConnection.h"
#include "Registry/APreferenceStore.h"

#include "ui/CDataExchange.h"
#include "ui/DialogDataExchange.h"

#include <memory>

namespace
{
const char kDefaultLibrary[] = "libsybdb.so.5";
const char kSqlServer[] = "SQL Server";
const char kWindows[] = "Windows NT";
} // namespace

AMSSQLLoginDlg::AMSSQLLoginDlg(CWnd* pParent)
    : ALoginDlg(IDD, kFolderPage, kIdProfiles, kIdDelete, kIdFolder, pParent)
{
    m_strLibrary = ReadLibraryPath("MSSQLLibraryPath", kDefaultLibrary);
    m_strAuthentication = kSqlServer;
}

AMSSQLLoginDlg::~AMSSQLLoginDlg() = default;

AMSSQLLoginDlg::Source AMSSQLLoginDlg::ChooseSource(int nPage)
{
    if (nPage == 0 || nPage == 1 || nPage == 2 || nPage == 4)
        return Source::Stop;
    if (nPage == kFolderPage)
        return Source::Profile;
    return Source::Fields;
}

CString AMSSQLLoginDlg::BuildProfileText(const CString& server, const CString& user,
                                         const CString& authentication)
{
    CString name = server;
    name.Trim();
    name.MakeLower();
    if (name.IsEmpty())
        name = Text(463);
    CString login = user.IsEmpty() ? Text(463) : user;
    CString text;
    text.Format("%s:%s - %s", name.GetString(), login.GetString(), authentication.GetString());
    return text;
}

bool AMSSQLLoginDlg::CanConnect(bool bSqlServerMode, const CString& server, const CString& user)
{
    return !server.IsEmpty() && (!bSqlServerMode || !user.IsEmpty());
}

CString AMSSQLLoginDlg::AuthenticationText(bool bSqlServerMode)
{
    return bSqlServerMode ? kSqlServer : kWindows;
}

void AMSSQLLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    ALoginDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kIdUser, m_strUser);
    DDX_Text(pDX, kIdPassword, m_strPassword);
    DDX_Text(pDX, kIdServer, m_strServer);
}

BOOL AMSSQLLoginDlg::OnInitDialog()
{
    TraceText("AMSSQLLoginDlg::OnInitDialog -> Start OnInitDialog");
    ALoginDlg::OnInitDialog();
    SetMode(true);
    if (CWnd* pOk = GetDlgItem(IDOK))
        pOk->EnableWindow(FALSE);
    SetDlgItemText(kIdLibrary, m_strLibrary);
    FillProfiles();
    UpdateOk();
    TraceText("AMSSQLLoginDlg::OnInitDialog -> End OnInitDialog");
    return FALSE;
}

BOOL AMSSQLLoginDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if ((nID == kIdSqlServerMode || nID == kIdWindowsMode) && nCode == BN_CLICKED)
    {
        SetMode(nID == kIdSqlServerMode);
        return TRUE;
    }
    if ((nID == kIdUser || nID == kIdServer) && nCode == EN_CHANGE)
    {
        UpdateOk();
        return TRUE;
    }
    return ALoginDlg::OnCommand(wParam, lParam);
}

void AMSSQLLoginDlg::SetMode(bool bSqlServerMode)
{
    m_bSqlServerMode = bSqlServerMode;
    m_strAuthentication = AuthenticationText(bSqlServerMode);
    CheckDlgButton(kIdSqlServerMode, bSqlServerMode ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kIdWindowsMode, bSqlServerMode ? BST_UNCHECKED : BST_CHECKED);
    if (!bSqlServerMode)
    {
        SetDlgItemText(kIdUser, "");
        SetDlgItemText(kIdPassword, "");
    }
    for (UINT nID : {kIdUser, kIdPassword})
        if (CWnd* pEdit = GetDlgItem(nID))
            pEdit->EnableWindow(bSqlServerMode);
    UpdateOk();
}

void AMSSQLLoginDlg::UpdateOk()
{
    CString server, user;
    GetDlgItemText(kIdServer, server);
    GetDlgItemText(kIdUser, user);
    if (CWnd* pOk = GetDlgItem(IDOK))
        pOk->EnableWindow(CanConnect(m_bSqlServerMode, server, user));
}

int AMSSQLLoginDlg::GetProfileCount()
{
    APreferenceStore* pStore = Store();
    return pStore ? pStore->GetMSSQLLastIndex() + 1 : 0;
}

CString AMSSQLLoginDlg::GetProfileText(int nIndex)
{
    APreferenceStore& store = *Store();
    return BuildProfileText(Field(store.GetMSSQLServer(nIndex)), Field(store.GetMSSQLUser(nIndex)),
                            Field(store.GetMSSQLAuthentification(nIndex)));
}

void AMSSQLLoginDlg::ApplyProfile(int nIndex)
{
    APreferenceStore* pStore = Store();
    if (nIndex < 0 || pStore == nullptr)
    {
        ClearFields({kIdUser, kIdPassword, kIdServer}, kIdServer);
        return;
    }
    // The fields come from the stored profile (never its password).
    const CString user = Field(pStore->GetMSSQLUser(nIndex));
    SetMode(Field(pStore->GetMSSQLAuthentification(nIndex)) == kSqlServer);
    SetDlgItemText(kIdUser, user);
    // The server as the list shows it: trimmed and in lower case ("(default)" shows an empty one).
    CString server = Field(pStore->GetMSSQLServer(nIndex));
    server.Trim();
    server.MakeLower();
    SetDlgItemText(kIdServer, server);
    GotoDlgCtrl(GetDlgItem(user.IsEmpty() ? kIdUser : kIdPassword));
    UpdateOk();
}

void AMSSQLLoginDlg::DeleteProfile(int)
{
    GetDlgItemText(kIdUser, m_strUser);
    GetDlgItemText(kIdServer, m_strServer);
    if (APreferenceStore* pStore = Store())
        pStore->RemoveMSSQLConnection(m_strUser, m_strServer);
}

BOOL AMSSQLLoginDlg::ConnectToDatabase()
{
    TraceText("AMSSQLLoginDlg::AMSSQLLoginDlg -> OK Button pressed");
    AUtil util;
    util.SetCursor(IDC_WAIT);
    int nPage = -1, nProfile = -1;
    TakeFolderSelection(nPage, nProfile);
    const Source source = ChooseSource(nPage);
    if (source == Source::Stop)
    {
        m_nConnected = 0;
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    m_strAuthentication = AuthenticationText(m_bSqlServerMode);
    APreferenceStore* pStore = Store();
    if (source == Source::Profile && nProfile >= 0 && pStore && nProfile <= pStore->GetMSSQLLastIndex())
    {
        m_strUser = Field(pStore->GetMSSQLUser(nProfile));
        m_strPassword = Field(pStore->GetMSSQLPassword(nProfile));
        m_strServer = Field(pStore->GetMSSQLServer(nProfile));
        m_strAuthentication = Field(pStore->GetMSSQLAuthentification(nProfile));
    }
    const int bIntegrated = m_strAuthentication == kSqlServer ? 0 : 1;
    auto pConnection = std::make_unique<AMSSQLConnection>();
    pConnection->SetIntegratedSecurity(bIntegrated);
    CString server = m_strServer, user = m_strUser, password = m_strPassword;
    if (pConnection->connect(&server, &user, &password, bIntegrated) != 0)
    {
        util.SetCursor(IDC_ARROW);
        // A missing library was reported when the connection loaded it.
        if (pConnection->IsLibraryLoaded() && pConnection->AreEntryPointsResolved())
            pConnection->ShowError("");
        m_nConnected = 0;
        m_strPassword.Empty();
        SetConnection(nullptr);
        return FALSE;
    }
    m_nConnected = 1;
    if (pStore)
    {
        bool bKnown = false;
        for (int i = 0; i <= pStore->GetMSSQLLastIndex() && !bKnown; ++i)
            bKnown = Field(pStore->GetMSSQLUser(i)).CompareNoCase(m_strUser) == 0 &&
                     Field(pStore->GetMSSQLServer(i)).CompareNoCase(m_strServer) == 0 &&
                     Field(pStore->GetMSSQLAuthentification(i)).CompareNoCase(m_strAuthentication) == 0;
        if (!bKnown)
            pStore->AddMSSQLConnection(m_strUser, m_strPassword, m_strServer, m_strAuthentication);
    }
    SetConnection(pConnection.release());
    util.SetCursor(IDC_ARROW);
    return TRUE;
}
