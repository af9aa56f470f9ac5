// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: AInterLoginDlg, the InterBase login: history, fields, database string,
// connect and profile.
#include "AInterbase/AInterLoginDlg.h"

#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AInterbaseConnection.h"
#include "Registry/APreferenceStore.h"
#include "Registry/ARegistry.h"
#include "Registry/TraceLog.h"

#include "ui/CButton.h"
#include "ui/CResourceManager.h"
#include "ui/CDataExchange.h"
#include "ui/CFileDialog.h"
#include "ui/DialogDataExchange.h"

#include <memory>

namespace
{
constexpr UINT kBrowseIcon = 5243;
constexpr LPCTSTR kDefaultAdminUser = "sysdba";
constexpr LPCTSTR kDefaultAdminPassword = "quillbark";

CString SingleBackslashes(CString text)
{
    text.Replace("\\\\", "\\");
    return text;
}

bool TraceActive()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp && pApp->IsTraceActive();
}

} // namespace

AInterLoginDlg::AInterLoginDlg(CWnd* pParent)
    : ALoginDlg(IDD, kFolderPage, kIdHistory, kIdDelete, kIdFolder, pParent)
{
}

AInterLoginDlg::~AInterLoginDlg() = default;

CString AInterLoginDlg::BuildHistoryEntry(const CString& server, const CString& database, const CString& user)
{
    CString host = server;
    host.Trim();
    if (host.IsEmpty())
        host = "(default)";
    host.MakeLower();
    CString entry;
    entry.Format("%s - %s - %s", host.GetString(), SingleBackslashes(database).GetString(), user.GetString());
    return entry;
}

CString AInterLoginDlg::GetDefaultAdminPassword()
{
    CString password;
    ARegistry registry;
    registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ);
    if (!registry.ReadString("InterbaseAdminPassword", password) || password.IsEmpty())
        password = kDefaultAdminPassword;
    return password;
}

void AInterLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    ALoginDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kIdProtocol, m_protocol);
    DDX_Text(pDX, kIdUser, m_strUser);
    DDX_Text(pDX, kIdPassword, m_strPassword);
    DDX_Text(pDX, kIdServer, m_strServer);
    DDX_Text(pDX, kIdRole, m_strRole);
    DDX_Text(pDX, kIdDatabase, m_strDatabaseText);
    DDX_Check(pDX, kIdDefaultAdmin, m_bDefaultAdmin);
}

BOOL AInterLoginDlg::OnInitDialog()
{
    if (TraceActive())
        TraceLog("AInterLoginDlg::OnInitDialog -> Starting initialization");
    ALoginDlg::OnInitDialog();
    if (auto* pButton = static_cast<CButton*>(GetDlgItem(kIdBrowse)))
        pButton->SetIcon(AfxLoadIcon(kBrowseIcon));
    SetWindowText(Text(8690));
    const std::pair<UINT, UINT> labels[] = {{8671, 8688}, {8672, 8689}, {8676, 8693},
                                            {8679, 8698}, {8681, 8682}, {8683, 8683},
                                            {8686, 8702}, {8670, 8691}, {8687, 8692}};
    for (const auto& [nControl, nString] : labels)
        SetDlgItemText(nControl, Text(nString));
    m_protocol.ResetContent();
    m_protocol.AddString(Text(8694));
    m_protocol.AddString(Text(8695));
    FillProfiles();
    return FALSE;
}

BOOL AInterLoginDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (nID == kIdProtocol && nCode == CBN_SELCHANGE)
    {
        OnSelchangeProtocol();
        return TRUE;
    }
    if (nID == kIdBrowse && nCode == BN_CLICKED)
    {
        OnBrowseDatabase();
        return TRUE;
    }
    return ALoginDlg::OnCommand(wParam, lParam);
}

int AInterLoginDlg::GetProfileCount()
{
    APreferenceStore* pStore = Store();
    return pStore ? pStore->GetInterbaseLastIndex() + 1 : 0;
}

CString AInterLoginDlg::GetProfileText(int nIndex)
{
    APreferenceStore& store = *Store();
    return BuildHistoryEntry(Field(store.GetInterbaseServername(nIndex)),
                             Field(store.GetInterbaseDatabase(nIndex)),
                             Field(store.GetInterbaseUser(nIndex)));
}

void AInterLoginDlg::ApplyProfile(int nIndex)
{
    APreferenceStore* pStore = Store();
    if (nIndex < 0 || pStore == nullptr)
    {
        ClearFields({kIdServer, kIdRole, kIdUser, kIdPassword, kIdDatabase}, kIdUser);
        return;
    }
    // The fields as the line shows them, taken from the stored profile itself; a profile without
    // server (shown as "(default)") is a local database. The password is never filled in.
    CString server = Field(pStore->GetInterbaseServername(nIndex));
    server.Trim();
    server.MakeLower();
    const CString user = Field(pStore->GetInterbaseUser(nIndex));
    SetDlgItemText(kIdServer, server);
    SetDlgItemText(kIdDatabase, SingleBackslashes(Field(pStore->GetInterbaseDatabase(nIndex))));
    SetDlgItemText(kIdUser, user);
    m_protocol.SetCurSel(server.IsEmpty() ? 0 : 1);
    OnSelchangeProtocol();
    GotoDlgCtrl(GetDlgItem(user.IsEmpty() ? kIdUser : kIdPassword));
}

void AInterLoginDlg::DeleteProfile(int nIndex)
{
    // The fields name the profile, as the line shows it; the store takes "(default)" as none.
    CString server, database, user;
    GetDlgItemText(kIdServer, server);
    GetDlgItemText(kIdDatabase, database);
    GetDlgItemText(kIdUser, user);
    if (APreferenceStore* pStore = Store())
    {
        const int nBefore = pStore->GetInterbaseLastIndex();
        pStore->RemoveInterbaseConnection(server, database, user);
        if (pStore->GetInterbaseLastIndex() == nBefore)
            pStore->RemoveInterbaseConnectionAt(nIndex); // edited fields: the line's own profile
    }
}

void AInterLoginDlg::OnSelchangeProtocol()
{
    if (CWnd* pServer = GetDlgItem(kIdServer))
        pServer->EnableWindow(m_protocol.GetCurSel() != 0);
}

void AInterLoginDlg::OnBrowseDatabase()
{
    UpdateData(TRUE);
    CFileDialog dialog(TRUE, "*.gdb", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, Text(523), this);
    if (dialog.DoModal() != IDOK)
        return;
    m_strDatabaseText = dialog.GetPathName();
    UpdateData(FALSE);
}

BOOL AInterLoginDlg::ConnectToDatabase()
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
    if (nChoice >= 0 && pStore && nChoice <= pStore->GetInterbaseLastIndex())
    {
        m_strProtocol = Field(pStore->GetInterbaseProtocol(nChoice));
        m_strServer = Field(pStore->GetInterbaseServername(nChoice));
        m_strRole = Field(pStore->GetInterbaseRole(nChoice));
        m_strDatabase = Field(pStore->GetInterbaseDatabase(nChoice));
        m_strUser = Field(pStore->GetInterbaseUser(nChoice));
        m_strPassword = Field(pStore->GetInterbasePassword(nChoice));
        m_strServer.Trim();
        if (m_strProtocol != "TCP" && m_strProtocol != "LOCAL")
            m_strProtocol = m_strServer.IsEmpty() ? "LOCAL" : "TCP";
    }
    else
    {
        const int nProtocol = m_protocol.GetCurSel();
        if (nProtocol < 0)
        {
            util.ShowInformationById(8699);
            GotoDlgCtrl(&m_protocol);
            util.SetCursor(IDC_ARROW);
            return FALSE;
        }
        if (m_strDatabaseText.IsEmpty())
        {
            util.ShowInformationById(8701);
            GotoDlgCtrl(GetDlgItem(kIdDatabase));
            util.SetCursor(IDC_ARROW);
            return FALSE;
        }
        m_strProtocol = nProtocol == 0 ? "LOCAL" : "TCP";
        m_strServer.Trim();
        if (m_strProtocol == "TCP" && m_strServer.IsEmpty())
        {
            util.ShowInformationById(8703);
            GotoDlgCtrl(GetDlgItem(kIdServer));
            util.SetCursor(IDC_ARROW);
            return FALSE;
        }
        m_strDatabase = m_strDatabaseText;
        if (m_bDefaultAdmin)
        {
            m_strUser = kDefaultAdminUser;
            m_strPassword = GetDefaultAdminPassword();
        }
    }

    auto pConnection = std::make_unique<AInterbaseConnection>();
    CString databaseString;
    if (m_strProtocol == "TCP")
    {
        databaseString = m_strServer + ":" + m_strDatabase;
        pConnection->SetLocal(0);
        pConnection->SetServerName(m_strServer);
    }
    else
    {
        m_strDatabase = SingleBackslashes(m_strDatabase);
        m_strServer.Empty();
        pConnection->SetLocal(1);
        databaseString = m_strDatabase;
    }
    CString user = m_strUser, password = m_strPassword, role = m_strRole;
    const int nResult = role.IsEmpty() ? pConnection->connect(&user, &password, &databaseString, 1)
                                       : pConnection->connect(&user, &password, &databaseString, &role, 1);
    if (nResult != 1)
    {
        // The connection showed the server's message.
        util.SetCursor(IDC_ARROW);
        m_nConnected = 0;
        SetConnection(nullptr);
        return FALSE;
    }
    m_nConnected = 1;
    m_strDatabase = SingleBackslashes(m_strDatabase);
    if (pStore)
        pStore->AddInterbaseConnection(m_strProtocol, m_strServer, m_strRole, m_strDatabase, m_strUser,
                                       m_strPassword);
    SetConnection(pConnection.release());
    util.SetCursor(IDC_ARROW);
    return TRUE;
}
