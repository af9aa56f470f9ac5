// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: AMySqlLoginDlg, the MySQL login: profiles, fields, the client library chooser,
// connect, database, profile and library path saved.
#include "AMySql/AMySqlLoginDlg.h"

#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AMySqlConnection.h"
#include "Registry/APreferenceStore.h"

#include "ui/CButton.h"
#include "ui/CDataExchange.h"
#include "ui/CResourceManager.h"
#include "ui/DialogDataExchange.h"

#include <memory>

namespace
{
constexpr UINT kSelectLibraryIcon = 5243;
constexpr LPCTSTR kDefaultLibrary = "libmariadb.so.3";
constexpr LPCTSTR kLibraryValue = "MySQLLibraryPath";

} // namespace

AMySqlLoginDlg::AMySqlLoginDlg(CWnd* pParent)
    : ALoginDlg(IDD, kFolderPage, kIdProfiles, kIdDelete, kIdFolder, pParent),
      m_strLibraryPath(kDefaultLibrary)
{
    m_strLibraryPath = ReadLibraryPath(kLibraryValue, kDefaultLibrary);
}

AMySqlLoginDlg::~AMySqlLoginDlg() = default;

CString AMySqlLoginDlg::BuildProfileText(const CString& host, const CString& port, const CString& user,
                                         const CString& database)
{
    CString shownHost = host;
    shownHost.Trim();
    if (shownHost.IsEmpty())
        shownHost = "(localhost)";
    CString shownDatabase;
    if (!database.IsEmpty())
    {
        CString lower = database;
        lower.MakeLower();
        shownDatabase.Format("(%s)", lower.GetString());
    }
    CString shownUser = user;
    if (shownUser.IsEmpty())
        shownUser.Format("(%s)", "DefaultUser");
    CString text;
    text.Format("%s:%s%s - %s", shownHost.GetString(), port.GetString(), shownDatabase.GetString(),
                shownUser.GetString());
    return text;
}

CString AMySqlLoginDlg::GetLibraryFolder()
{
    return ALoginDlg::GetLibraryFolder();
}

CString AMySqlLoginDlg::LibraryPathOfChoice(const CString& chosenPath)
{
    return ALoginDlg::LibraryPathOfChoice(chosenPath, kDefaultLibrary);
}

void AMySqlLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    ALoginDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kIdHost, m_strHost);
    DDX_Text(pDX, kIdPort, m_strPort);
    DDX_Text(pDX, kIdUser, m_strUser);
    DDX_Text(pDX, kIdPassword, m_strPassword);
    DDX_Text(pDX, kIdDatabase, m_strDatabase);
    DDX_Text(pDX, kIdLibrary, m_strLibraryPath);
}

BOOL AMySqlLoginDlg::OnInitDialog()
{
    ALoginDlg::OnInitDialog();
    // The library first: a profile that names its own replaces it.
    SetDlgItemText(kIdLibrary, m_strLibraryPath);
    FillProfiles();
    if (auto* pButton = static_cast<CButton*>(GetDlgItem(kIdSelectLibrary)))
        pButton->SetIcon(AfxLoadIcon(kSelectLibraryIcon));
    return FALSE; // the focus was placed by applying the first profile
}

BOOL AMySqlLoginDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kIdSelectLibrary && HIWORD(wParam) == BN_CLICKED)
    {
        OnSelectLibrary();
        return TRUE;
    }
    return ALoginDlg::OnCommand(wParam, lParam);
}

int AMySqlLoginDlg::GetProfileCount()
{
    APreferenceStore* pStore = Store();
    return pStore ? pStore->GetMySqlLastIndex() + 1 : 0;
}

CString AMySqlLoginDlg::GetProfileText(int nIndex)
{
    APreferenceStore& store = *Store();
    return BuildProfileText(Field(store.GetMySqlHost(nIndex)), Field(store.GetMySqlPort(nIndex)),
                            Field(store.GetMySqlUser(nIndex)), Field(store.GetMySqlConnectString(nIndex)));
}

void AMySqlLoginDlg::ApplyProfile(int nIndex)
{
    APreferenceStore* pStore = Store();
    if (nIndex < 0 || pStore == nullptr)
    {
        ClearFields({kIdHost, kIdPort, kIdUser, kIdPassword, kIdDatabase}, kIdUser);
        return;
    }
    // The password is never filled in. A profile that names its own client library shows it, so
    // that the connect loads the library the profile was saved with.
    const CString user = Field(pStore->GetMySqlUser(nIndex));
    SetDlgItemText(kIdUser, user);
    SetDlgItemText(kIdDatabase, Field(pStore->GetMySqlConnectString(nIndex)));
    SetDlgItemText(kIdHost, Field(pStore->GetMySqlHost(nIndex)));
    SetDlgItemText(kIdPort, Field(pStore->GetMySqlPort(nIndex)));
    const CString library = Field(pStore->GetMySqlDLLPath(nIndex));
    if (!library.IsEmpty())
        SetDlgItemText(kIdLibrary, library);
    GotoDlgCtrl(GetDlgItem(user.IsEmpty() ? kIdUser : kIdPassword));
}

void AMySqlLoginDlg::DeleteProfile(int)
{
    // The entered host, login id and database name the profile, compared without regard to case.
    CString host, user, database;
    GetDlgItemText(kIdHost, host);
    GetDlgItemText(kIdUser, user);
    GetDlgItemText(kIdDatabase, database);
    if (APreferenceStore* pStore = Store())
        pStore->RemoveMySqlConnection(host, user, database);
}

void AMySqlLoginDlg::OnSelectLibrary()
{
    CString filter;
    filter.Format(
        "%s (libmariadb.so*;libmysqlclient.so*)|libmariadb.so*;libmysqlclient.so*|All Files (*)|*||",
        Text(1944).GetString());
    BrowseLibrary(kIdLibrary, Text(1945), filter, kDefaultLibrary);
}

BOOL AMySqlLoginDlg::ConnectToDatabase()
{
    AUtil util;
    const int nChoice = BeginConnect(util);
    if (nChoice == -2)
    {
        // A profile of another kind was chosen in the connection folder.
        m_nConnected = 0;
        return FALSE;
    }
    APreferenceStore* pStore = Store();
    m_strProfileLibraryPath.Empty();
    if (nChoice >= 0 && pStore && nChoice <= pStore->GetMySqlLastIndex())
    {
        m_strHost = Field(pStore->GetMySqlHost(nChoice));
        m_strPort = Field(pStore->GetMySqlPort(nChoice));
        m_strUser = Field(pStore->GetMySqlUser(nChoice));
        m_strPassword = Field(pStore->GetMySqlPassword(nChoice));
        m_strDatabase = Field(pStore->GetMySqlConnectString(nChoice));
        m_strProfileLibraryPath = Field(pStore->GetMySqlDLLPath(nChoice));
        // The profile's own library; one saved without a path takes the dialog's.
        if (!m_strProfileLibraryPath.IsEmpty())
            m_strLibraryPath = m_strProfileLibraryPath;
    }
    util.SetCursor(IDC_ARROW);

    CString library = m_strLibraryPath;
    auto pConnection = std::make_unique<AMySqlConnection>(&library);
    if (pConnection->connect(&m_strHost, &m_strUser, &m_strPassword, &m_strPort) != 0)
    {
        util.SetCursor(IDC_ARROW);
        pConnection->display_error();
        m_nConnected = 0;
        SetConnection(nullptr);
        return FALSE;
    }
    m_nConnected = 1;
    if (pStore)
        pStore->AddMySqlConnection(m_strHost, m_strPort, m_strUser, m_strPassword, m_strDatabase,
                                   m_strLibraryPath);
    if (!m_strDatabase.IsEmpty())
        pConnection->UseDatabase(m_strDatabase);
    SetConnection(pConnection.release());
    util.SetCursor(IDC_ARROW);

    // Only a library that worked is remembered for the next login.
    WriteLibraryPath(kLibraryValue, m_strLibraryPath);
    return TRUE;
}
