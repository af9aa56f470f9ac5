// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: AMSSQLLoginDlg, the SQL Server login: profile lines, the two modes and the
// OK rules, the folder's page rules, connect and profile.
#include "AMSSQL/AMSSQLLoginDlg.h"

#include "Kernel/AMSSQLConnection.h"
#include "Registry/APreferenceStore.h"

#include <memory>

namespace
{
const char kDefaultLibrary[] = "libsybdb.so.5";
const char kSqlServer[] = "SQL Server";
const char kWindows[] = "Windows NT";
} // namespace

const ALoginDlg::Layout AMSSQLLoginDlg::kLayout = KitLayout<AMSSQLLoginDlg>({
    .nProfileKind = APreferenceStore::kMSSQL,
    // The server as the list shows it: trimmed and in lower case ("(default)" shows an empty one).
    .fields = {{kIdUser, 0}, {kIdPassword, 1}, {kIdServer, 2, kShowTrimmed | kShowLowerCase}, {0, 3}},
    .nFirstFocus = kIdServer,
    .anDeleteKeys = {kUserValue, kServerValue},
    .nStopPages = 0b10111,
    .pszTraceName = "AMSSQLLoginDlg",
});

AMSSQLLoginDlg::AMSSQLLoginDlg(CWnd* pParent) : ALoginDlg(kLayout, pParent)
{
    m_strLibrary = ReadLibraryPath("MSSQLLibraryPath", kDefaultLibrary);
    Value(kAuthenticationValue) = kSqlServer;
}

CString AMSSQLLoginDlg::BuildProfileText(const CString& server, const CString& user,
                                         const CString& authentication)
{
    CString text;
    text.Format("%s:%s - %s", ShownName(server, Text(463), TRUE).GetString(),
                user.IsEmpty() ? Text(463).GetString() : user.GetString(), authentication.GetString());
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

void AMSSQLLoginDlg::PrepareControls()
{
    SetMode(true);
    if (CWnd* pOk = GetDlgItem(IDOK))
        pOk->EnableWindow(FALSE);
    SetDlgItemText(kIdLibrary, m_strLibrary);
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
    Value(kAuthenticationValue) = AuthenticationText(bSqlServerMode);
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

CString AMSSQLLoginDlg::GetProfileText(int nLine)
{
    return BuildProfileText(StoredField(nLine, 2), StoredField(nLine, 0), StoredField(nLine, 3));
}

void AMSSQLLoginDlg::ApplyProfile(int nLine)
{
    // The mode first: Windows mode empties user and password.
    if (nLine >= 0 && Store())
        SetMode(StoredField(nLine, 3) == kSqlServer);
    ALoginDlg::ApplyProfile(nLine);
    UpdateOk();
}

void AMSSQLLoginDlg::OnOK()
{
    TraceText("AMSSQLLoginDlg::AMSSQLLoginDlg -> OK Button pressed");
    ALoginDlg::OnOK();
}

BOOL AMSSQLLoginDlg::TakeFields()
{
    Value(kAuthenticationValue) = AuthenticationText(m_bSqlServerMode);
    return TRUE;
}

void AMSSQLLoginDlg::OnConnectRefused()
{
    Value(kPasswordValue).Empty();
}

AConnection* AMSSQLLoginDlg::OpenConnection()
{
    const int bIntegrated = GetAuthentication() == kSqlServer ? 0 : 1;
    auto pConnection = std::make_unique<AMSSQLConnection>();
    pConnection->SetIntegratedSecurity(bIntegrated);
    CString server = GetServer(), user = GetUser(), password = GetPassword();
    if (pConnection->connect(&server, &user, &password, bIntegrated) == 0)
        return pConnection.release();
    // A missing library was reported when the connection loaded it.
    if (pConnection->IsLibraryLoaded() && pConnection->AreEntryPointsResolved())
        pConnection->ShowError("");
    return nullptr;
}
