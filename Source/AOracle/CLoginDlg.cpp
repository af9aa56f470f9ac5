// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: CLoginDlg, the Oracle login: profiles and tnsnames.ora aliases, fields,
// "Connect as:", the client library chooser, connect, profile and library path saved.
#include "AOracle/CLoginDlg.h"

#include "DBUtilities/AUtil.h"
#include "Kernel/AOracleConnection.h"
#include "Registry/APreferenceStore.h"

#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDataExchange.h"
#include "ui/CResourceManager.h"
#include "ui/DialogDataExchange.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace
{
constexpr UINT kSelectLibraryIcon = 5243;
constexpr UINT IDS_DEFAULT = 463;         // "(default)"
constexpr UINT IDS_LIBRARY_FILTER = 1522; // "OCI.DLL"
constexpr UINT IDS_LIBRARY_TITLE = 1523;  // "Select OCI.DLL library path"
constexpr LPCTSTR kLibraryValue = "OracleLibraryPath";
constexpr LPCTSTR kLibraryName = "libclntsh.so";
constexpr LPCTSTR kConnectAs[] = {"Normal", "SYSOPER", "SYSDBA"};

} // namespace

CLoginDlg::CLoginDlg(CWnd* pParent)
    : ALoginDlg(IDD, kFolderPage, kIdHistory, kIdDelete, kIdFolder, pParent),
      m_strLibraryPath(DefaultLibraryPath())
{
    TraceText("CLoginDlg::CLoginDlg -> Constructor has been called");
}

CLoginDlg::~CLoginDlg()
{
    TraceText("CLoginDlg::CLoginDlg -> Destructor has been called");
}

CString CLoginDlg::DefaultLibraryPath()
{
    return ReadLibraryPath(kLibraryValue, AOracleConnection::DefaultLibraryPath());
}

CString CLoginDlg::BuildProfileText(const CString& connectString, const CString& user,
                                    const CString& connectAs)
{
    CString shown = connectString;
    shown.Trim();
    if (shown.IsEmpty())
        shown = Text(IDS_DEFAULT);
    shown.MakeLower();
    CString text;
    text.Format("%s - %s/%s", shown.GetString(), user.GetString(), connectAs.GetString());
    return text;
}

CString CLoginDlg::BuildAliasText(const CString& alias)
{
    CString text;
    text.Format("%s - %s", alias.GetString(), Text(IDS_DEFAULT).GetString());
    return text;
}

CString CLoginDlg::GetTnsNamesPath()
{
    CString folder;
    if (const char* admin = std::getenv("TNS_ADMIN"); admin && *admin)
        folder = admin;
    else if (const char* home = std::getenv("ORACLE_HOME"); home && *home)
        folder = CString(home) + (CString(home).Right(1) == "/" ? "" : "/") + "network/admin";
    else
        return CString();
    if (folder.Right(1) != "/")
        folder += "/";
    return folder + "tnsnames.ora";
}

std::vector<CString> CLoginDlg::ReadAliases(const CString& path)
{
    std::vector<CString> aliases;
    if (path.IsEmpty())
        return aliases;
    std::ifstream file(path.GetString());
    if (!file)
        return aliases;
    CString previous;
    std::string read;
    while (std::getline(file, read))
    {
        if (!read.empty() && read.back() == '\r')
            read.pop_back();
        CString line(read.c_str());
        line.MakeUpper();
        if (line.Find("DESCRIPTION =") > 0)
        {
            const int nEqual = previous.Find('=');
            CString alias = nEqual >= 0 ? previous.Left(nEqual) : previous;
            alias.Trim();
            if (!alias.IsEmpty())
                aliases.push_back(alias);
        }
        previous = line;
    }
    return aliases;
}

CString CLoginDlg::LibraryPathOfChoice(const CString& chosenPath)
{
    return ALoginDlg::LibraryPathOfChoice(chosenPath, kLibraryName);
}

void CLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    ALoginDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kIdUser, m_strUser);
    DDX_Text(pDX, kIdPassword, m_strPassword);
    DDX_Text(pDX, kIdConnectString, m_strConnectString);
    DDX_Text(pDX, kIdLibrary, m_strLibraryPath);
}

BOOL CLoginDlg::OnInitDialog()
{
    ALoginDlg::OnInitDialog();
    if (auto* pButton = static_cast<CButton*>(GetDlgItem(kIdSelectLibrary)))
        pButton->SetIcon(AfxLoadIcon(kSelectLibraryIcon));
    m_aliases = ReadAliases(GetTnsNamesPath());
    FillProfiles();
    // The dialog always opens with "Normal", whatever the first entry said.
    if (auto* pConnectAs = static_cast<CComboBox*>(GetDlgItem(kIdConnectAs)))
    {
        pConnectAs->ResetContent();
        for (LPCTSTR text : kConnectAs)
            pConnectAs->AddString(text);
        pConnectAs->SetCurSel(0);
    }
    SetDlgItemText(kIdLibrary, m_strLibraryPath);
    return FALSE; // the focus was placed by applying the first entry
}

BOOL CLoginDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kIdSelectLibrary && HIWORD(wParam) == BN_CLICKED)
    {
        OnSelectLibrary();
        return TRUE;
    }
    return ALoginDlg::OnCommand(wParam, lParam);
}

int CLoginDlg::GetSavedCount()
{
    APreferenceStore* pStore = Store();
    return pStore ? pStore->GetOracleLastIndex() + 1 : 0;
}

int CLoginDlg::GetProfileCount()
{
    return GetSavedCount() + static_cast<int>(m_aliases.size());
}

CString CLoginDlg::GetProfileText(int nIndex)
{
    const int nSaved = GetSavedCount();
    if (nIndex >= nSaved)
        return BuildAliasText(m_aliases[size_t(nIndex - nSaved)]);
    APreferenceStore& store = *Store();
    return BuildProfileText(Field(store.GetOracleConnectString(nIndex)), Field(store.GetOracleUser(nIndex)),
                            Field(store.GetOracleConnectAs(nIndex)));
}

int CLoginDlg::GetProfileImageAt(int nIndex)
{
    return nIndex >= GetSavedCount() ? int(kAliasImage) : int(kProfileImage);
}

void CLoginDlg::ApplyProfile(int nIndex)
{
    auto* pConnectAs = static_cast<CComboBox*>(GetDlgItem(kIdConnectAs));
    if (nIndex < 0)
    {
        if (pConnectAs)
            pConnectAs->SetCurSel(-1);
        ClearFields({kIdUser, kIdPassword, kIdConnectString}, kIdUser);
        return;
    }
    // The password field keeps what was typed.
    CString user, connectString, connectAs;
    const int nSaved = GetSavedCount();
    if (nIndex >= nSaved)
    {
        connectString = m_aliases[size_t(nIndex - nSaved)];
    }
    else
    {
        APreferenceStore& store = *Store();
        user = Field(store.GetOracleUser(nIndex));
        connectString = Field(store.GetOracleConnectString(nIndex));
        connectAs = Field(store.GetOracleConnectAs(nIndex));
    }
    SetDlgItemText(kIdUser, user);
    SetDlgItemText(kIdConnectString, connectString);
    if (pConnectAs && !connectAs.IsEmpty())
    {
        const int nFound = pConnectAs->FindStringExact(-1, connectAs);
        if (nFound >= 0)
            pConnectAs->SetCurSel(nFound);
    }
    GotoDlgCtrl(GetDlgItem(user.IsEmpty() ? kIdUser : kIdPassword));
}

void CLoginDlg::DeleteProfile(int nIndex)
{
    // An alias is no saved profile: only the list is read again.
    if (nIndex < GetSavedCount())
    {
        CString user, connectString;
        GetDlgItemText(kIdUser, user);
        GetDlgItemText(kIdConnectString, connectString);
        if (APreferenceStore* pStore = Store())
            pStore->RemoveOracleConnection(user, connectString, GetChosenConnectAs());
    }
    m_aliases = ReadAliases(GetTnsNamesPath());
}

CString CLoginDlg::GetChosenConnectAs()
{
    CString text;
    if (auto* pConnectAs = static_cast<CComboBox*>(GetDlgItem(kIdConnectAs)))
        if (pConnectAs->GetCurSel() >= 0)
            pConnectAs->GetLBText(pConnectAs->GetCurSel(), text);
    return text;
}

void CLoginDlg::OnSelectLibrary()
{
    CString filter;
    filter.Format("%s (libclntsh.so*)|libclntsh.so*|All Files (*)|*||", Text(IDS_LIBRARY_FILTER).GetString());
    BrowseLibrary(kIdLibrary, Text(IDS_LIBRARY_TITLE), filter, kLibraryName);
}

BOOL CLoginDlg::ConnectToDatabase()
{
    TraceText("CLoginDlg::CLoginDlg -> OK Button pressed");
    TraceText("CLoginDlg::SetConnection -> Try to set the connection into internal structures");
    AUtil util;
    const int nChoice = BeginConnect(util);
    if (nChoice == -2)
    {
        // A profile of another kind was chosen in the connection folder.
        m_nConnected = 0;
        return FALSE;
    }
    m_strConnectAs = GetChosenConnectAs();
    APreferenceStore* pStore = Store();
    if (nChoice >= 0 && pStore && nChoice <= pStore->GetOracleLastIndex())
    {
        // The profile's login; the library is the dialog's, never one stored with the profile.
        m_strUser = Field(pStore->GetOracleUser(nChoice));
        m_strPassword = Field(pStore->GetOraclePassword(nChoice));
        m_strConnectString = Field(pStore->GetOracleConnectString(nChoice));
        m_strConnectAs = Field(pStore->GetOracleConnectAs(nChoice));
        TraceText("CLoginDlg::SetConnection -> Oracleconnection detected");
        CString line;
        line.Format("%s %s %s %s", m_strUser.GetString(), m_strConnectString.GetString(),
                    m_strConnectAs.GetString(), m_strLibraryPath.GetString());
        TraceText(line);
    }
    TraceText("CLoginDlg::SetConnection -> Allocate space for connection");

    CString library = m_strLibraryPath;
    auto pConnection = std::make_unique<AOracleConnection>(AOracleConnection::OciModeSetting(), &library);
    if (pConnection->connect(&m_strUser, &m_strPassword, &m_strConnectString, &m_strConnectAs) != 0)
    {
        TraceText("CLoginDlg::SetConnection -> ERROR while connecting");
        util.SetCursor(IDC_ARROW);
        pConnection->display_error();
        m_nConnected = 0;
        SetConnection(nullptr);
        GotoDlgCtrl(GetDlgItem(kIdUser));
        return FALSE;
    }
    TraceText("CLoginDlg::SetConnection -> OK now connected");
    m_nConnected = 1;
    if (pStore)
        pStore->AddOracleConnection(m_strUser, m_strPassword, m_strConnectString, m_strConnectAs,
                                    m_strLibraryPath);
    SetConnection(pConnection.release());
    util.SetCursor(IDC_ARROW);
    // Only a library that worked is remembered for the next login.
    WriteLibraryPath(kLibraryValue, m_strLibraryPath);
    return TRUE;
}
