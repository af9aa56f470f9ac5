// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: CLoginDlg, the Oracle login: profiles and tnsnames.ora aliases, fields,
// "Connect as:", the client library chooser, connect, profile and library path saved.
#include "AOracle/CLoginDlg.h"

#include "Kernel/AOracleConnection.h"
#include "Registry/APreferenceStore.h"

#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CResourceManager.h"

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
constexpr LPCTSTR kLibraryValueName = "OracleLibraryPath";
constexpr LPCTSTR kLibraryName = "libclntsh.so";
constexpr LPCTSTR kConnectAs[] = {"Normal", "SYSOPER", "SYSDBA"};

} // namespace

const ALoginDlg::Layout CLoginDlg::kLayout = KitLayout<CLoginDlg>({
    .nProfileKind = APreferenceStore::kOracle,
    // The connect-as choice is the combo box's; the library is the dialog's, never one stored
    // with the profile.
    .fields =
        {{kIdConnectString, 2}, {kIdUser, 0}, {kIdPassword, 1}, {0, 3}, {kIdLibrary, 4, kNotFromProfile}},
    .pszLibraryValue = kLibraryValueName,
    .nLibraryValue = kLibraryValue,
});

CLoginDlg::CLoginDlg(CWnd* pParent) : ALoginDlg(kLayout, pParent)
{
    Value(kLibraryValue) = DefaultLibraryPath();
    TraceText("CLoginDlg::CLoginDlg -> Constructor has been called");
}

CLoginDlg::~CLoginDlg()
{
    TraceText("CLoginDlg::CLoginDlg -> Destructor has been called");
}

CString CLoginDlg::DefaultLibraryPath()
{
    return ReadLibraryPath(kLibraryValueName, AOracleConnection::DefaultLibraryPath());
}

CString CLoginDlg::BuildProfileText(const CString& connectString, const CString& user,
                                    const CString& connectAs)
{
    CString text;
    text.Format("%s - %s/%s", ShownName(connectString, Text(IDS_DEFAULT), TRUE).GetString(), user.GetString(),
                connectAs.GetString());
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

void CLoginDlg::PrepareControls()
{
    if (auto* pButton = static_cast<CButton*>(GetDlgItem(kIdSelectLibrary)))
        pButton->SetIcon(AfxLoadIcon(kSelectLibraryIcon));
    m_aliases = ReadAliases(GetTnsNamesPath());
}

void CLoginDlg::ProfilesListed()
{
    // The dialog always opens with "Normal", whatever the first entry said.
    if (auto* pConnectAs = static_cast<CComboBox*>(GetDlgItem(kIdConnectAs)))
    {
        pConnectAs->ResetContent();
        for (LPCTSTR text : kConnectAs)
            pConnectAs->AddString(text);
        pConnectAs->SetCurSel(0);
    }
    SetDlgItemText(kIdLibrary, GetLibraryPath());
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

CString CLoginDlg::GetProfileText(int nLine)
{
    const int nSaved = GetSavedCount();
    if (nLine >= nSaved)
        return BuildAliasText(m_aliases[size_t(nLine - nSaved)]);
    return BuildProfileText(StoredField(nLine, 2), StoredField(nLine, 0), StoredField(nLine, 3));
}

int CLoginDlg::GetProfileImageAt(int nLine)
{
    return nLine >= GetSavedCount() ? int(kAliasImage) : int(kImage);
}

void CLoginDlg::ApplyProfile(int nLine)
{
    auto* pConnectAs = static_cast<CComboBox*>(GetDlgItem(kIdConnectAs));
    if (nLine < 0)
    {
        if (pConnectAs)
            pConnectAs->SetCurSel(-1);
        ClearFields({kIdUser, kIdPassword, kIdConnectString}, kIdUser);
        return;
    }
    // The password field keeps what was typed.
    CString user, connectString, connectAs;
    const int nSaved = GetSavedCount();
    if (nLine >= nSaved)
    {
        connectString = m_aliases[size_t(nLine - nSaved)];
    }
    else
    {
        user = StoredField(nLine, 0);
        connectString = StoredField(nLine, 2);
        connectAs = StoredField(nLine, 3);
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

void CLoginDlg::DeleteProfile(int nLine)
{
    // An alias is no saved profile: only the list is read again.
    if (nLine < GetSavedCount())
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
    return ALoginDlg::ConnectToDatabase();
}

BOOL CLoginDlg::TakeFields()
{
    Value(kConnectAsValue) = GetChosenConnectAs();
    return TRUE;
}

void CLoginDlg::TakeProfile(int nProfile)
{
    // The profile's login; the library is the dialog's, never one stored with the profile.
    ALoginDlg::TakeProfile(nProfile);
    TraceText("CLoginDlg::SetConnection -> Oracleconnection detected");
    CString line;
    line.Format("%s %s %s %s", GetUser().GetString(), GetConnectString().GetString(),
                GetConnectAs().GetString(), GetLibraryPath().GetString());
    TraceText(line);
}

void CLoginDlg::OnConnectRefused()
{
    GotoDlgCtrl(GetDlgItem(kIdUser));
}

AConnection* CLoginDlg::OpenConnection()
{
    TraceText("CLoginDlg::SetConnection -> Allocate space for connection");
    CString library = GetLibraryPath();
    auto pConnection = std::make_unique<AOracleConnection>(AOracleConnection::OciModeSetting(), &library);
    const BOOL bConnected = pConnection->connect(&Value(kUserValue), &Value(kPasswordValue),
                                                 &Value(kConnectStringValue), &Value(kConnectAsValue)) == 0;
    TraceText(bConnected ? "CLoginDlg::SetConnection -> OK now connected"
                         : "CLoginDlg::SetConnection -> ERROR while connecting");
    return Connected(std::move(pConnection), bConnected);
}
