// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: AInterLoginDlg, the InterBase login: history, fields, database string,
// connect and profile.
#include "AInterbase/AInterLoginDlg.h"

#include "DBUtilities/AUtil.h"
#include "Kernel/AInterbaseConnection.h"
#include "Registry/APreferenceStore.h"
#include "Registry/ARegistry.h"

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

} // namespace

const ALoginDlg::Layout AInterLoginDlg::kLayout = KitLayout<AInterLoginDlg>({
    .nProfileKind = APreferenceStore::kInterbase,
    .fields = {{kIdUser, 4}, {kIdPassword, 5}, {0, 3}, {kIdServer, 1}, {kIdRole, 2}, {0, 0}, {kIdDatabase}},
    // The fields name the profile, as the line shows it; the store takes "(default)" as none.
    .anDeleteKeys = {kServerValue, kDatabaseTextValue, kUserValue},
    .bDeleteLineWhenUnmatched = TRUE,
});

AInterLoginDlg::AInterLoginDlg(CWnd* pParent) : ALoginDlg(kLayout, pParent) {}

CString AInterLoginDlg::BuildHistoryEntry(const CString& server, const CString& database, const CString& user)
{
    CString entry;
    entry.Format("%s - %s - %s", ShownName(server, "(default)", TRUE).GetString(),
                 SingleBackslashes(database).GetString(), user.GetString());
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
    DDX_Control(pDX, kIdProtocol, m_protocol);
    ALoginDlg::DoDataExchange(pDX);
    DDX_Check(pDX, kIdDefaultAdmin, m_bDefaultAdmin);
}

void AInterLoginDlg::PrepareControls()
{
    TraceText("AInterLoginDlg::OnInitDialog -> Starting initialization");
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

CString AInterLoginDlg::GetProfileText(int nLine)
{
    return BuildHistoryEntry(StoredField(nLine, 1), StoredField(nLine, 3), StoredField(nLine, 4));
}

void AInterLoginDlg::ApplyProfile(int nLine)
{
    if (nLine < 0 || Store() == nullptr)
    {
        ClearFields({kIdServer, kIdRole, kIdUser, kIdPassword, kIdDatabase}, kIdUser);
        return;
    }
    // The fields as the line shows them, taken from the stored profile itself; a profile without
    // server (shown as "(default)") is a local database. The password is never filled in.
    CString server = StoredField(nLine, 1);
    server.Trim();
    server.MakeLower();
    const CString user = StoredField(nLine, 4);
    SetDlgItemText(kIdServer, server);
    SetDlgItemText(kIdDatabase, SingleBackslashes(StoredField(nLine, 3)));
    SetDlgItemText(kIdUser, user);
    m_protocol.SetCurSel(server.IsEmpty() ? 0 : 1);
    OnSelchangeProtocol();
    GotoDlgCtrl(GetDlgItem(user.IsEmpty() ? kIdUser : kIdPassword));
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
    Value(kDatabaseTextValue) = dialog.GetPathName();
    UpdateData(FALSE);
}

void AInterLoginDlg::TakeProfile(int nProfile)
{
    ALoginDlg::TakeProfile(nProfile);
    CString& protocol = Value(kProtocolValue);
    Value(kServerValue).Trim();
    if (protocol != "TCP" && protocol != "LOCAL")
        protocol = GetServer().IsEmpty() ? "LOCAL" : "TCP";
}

BOOL AInterLoginDlg::TakeFields()
{
    AUtil util;
    const int nProtocol = m_protocol.GetCurSel();
    UINT nMissing = 0, nFocus = 0;
    Value(kServerValue).Trim();
    if (nProtocol < 0)
        nMissing = 8699, nFocus = kIdProtocol;
    else if (GetValue(kDatabaseTextValue).IsEmpty())
        nMissing = 8701, nFocus = kIdDatabase;
    else if (nProtocol == 1 && GetServer().IsEmpty())
        nMissing = 8703, nFocus = kIdServer;
    if (nMissing != 0)
    {
        util.ShowInformationById(nMissing);
        GotoDlgCtrl(GetDlgItem(nFocus));
        return FALSE;
    }
    Value(kProtocolValue) = nProtocol == 0 ? "LOCAL" : "TCP";
    Value(kDatabaseValue) = GetValue(kDatabaseTextValue);
    if (m_bDefaultAdmin)
    {
        Value(kUserValue) = kDefaultAdminUser;
        Value(kPasswordValue) = GetDefaultAdminPassword();
    }
    return TRUE;
}

AConnection* AInterLoginDlg::OpenConnection()
{
    auto pConnection = std::make_unique<AInterbaseConnection>();
    CString databaseString;
    if (GetProtocol() == "TCP")
    {
        databaseString = GetServer() + ":" + GetDatabase();
        pConnection->SetLocal(0);
        pConnection->SetServerName(GetServer());
    }
    else
    {
        Value(kDatabaseValue) = SingleBackslashes(GetDatabase());
        Value(kServerValue).Empty();
        pConnection->SetLocal(1);
        databaseString = GetDatabase();
    }
    CString user = GetUser(), password = GetPassword(), role = GetRole();
    const int nResult = role.IsEmpty() ? pConnection->connect(&user, &password, &databaseString, 1)
                                       : pConnection->connect(&user, &password, &databaseString, &role, 1);
    // The connection showed the server's message.
    if (nResult != 1)
        return nullptr;
    Value(kDatabaseValue) = SingleBackslashes(GetDatabase());
    return pConnection.release();
}
