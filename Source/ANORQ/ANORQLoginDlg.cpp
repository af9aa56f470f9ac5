// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ANORQLoginDlg, the NORQ login: profile lines, fields, connect and profile.
#include "ANORQ/ANORQLoginDlg.h"

#include "ANORQConnection.h"

#include "DBUtilities/AUtil.h"
#include "Registry/APreferenceStore.h"

#include "ui/CDataExchange.h"
#include "ui/DialogDataExchange.h"

#include <memory>

ANORQLoginDlg::ANORQLoginDlg(CWnd* pParent)
    : ALoginDlg(IDD, kFolderPage, kIdProfiles, kIdDelete, kIdFolder, pParent)
{
}

CString ANORQLoginDlg::BuildProfileText(const CString& user, const CString& server, const CString& port)
{
    CString text;
    text.Format("%s@%s:%s", user.GetString(), server.GetString(), port.GetString());
    return text;
}

void ANORQLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    ALoginDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kIdUser, m_strUser);
    DDX_Text(pDX, kIdPassword, m_strPassword);
    DDX_Text(pDX, kIdServer, m_strServer);
    DDX_Text(pDX, kIdPort, m_strPort);
}

BOOL ANORQLoginDlg::OnInitDialog()
{
    TraceText("ANORQLoginDlg::OnInitDialog -> Start OnInitDialog");
    ALoginDlg::OnInitDialog();
    FillProfiles();
    TraceText("ANORQLoginDlg::OnInitDialog -> End OnInitDialog");
    return FALSE;
}

int ANORQLoginDlg::GetProfileCount()
{
    APreferenceStore* pStore = Store();
    return pStore ? pStore->GetNORQLastIndex() + 1 : 0;
}

CString ANORQLoginDlg::GetProfileText(int nIndex)
{
    APreferenceStore& store = *Store();
    return BuildProfileText(Field(store.GetNORQUser(nIndex)), Field(store.GetNORQServer(nIndex)),
                            Field(store.GetNORQPort(nIndex)));
}

void ANORQLoginDlg::ApplyProfile(int nIndex)
{
    APreferenceStore* pStore = Store();
    if (nIndex < 0 || pStore == nullptr)
    {
        ClearFields({kIdUser, kIdPassword, kIdServer, kIdPort}, kIdUser);
        return;
    }
    // The fields come from the stored profile itself (a line cut at "@" and ":" would break on
    // names holding them); the password is never filled in.
    CString user = Field(pStore->GetNORQUser(nIndex));
    if (user == "(default)")
        user.Empty();
    SetDlgItemText(kIdUser, user);
    SetDlgItemText(kIdServer, Field(pStore->GetNORQServer(nIndex)));
    SetDlgItemText(kIdPort, Field(pStore->GetNORQPort(nIndex)));
    SetDlgItemText(kIdPassword, "");
    GotoDlgCtrl(GetDlgItem(user.IsEmpty() ? kIdUser : kIdPassword));
}

void ANORQLoginDlg::DeleteProfile(int nIndex)
{
    // The profile the fields name, without regard to case; the line's own when they were edited.
    CString user, server, port;
    GetDlgItemText(kIdUser, user);
    GetDlgItemText(kIdServer, server);
    GetDlgItemText(kIdPort, port);
    APreferenceStore* pStore = Store();
    if (pStore == nullptr)
        return;
    const int nBefore = pStore->GetNORQLastIndex();
    pStore->RemoveNORQConnection(user, server, port);
    if (pStore->GetNORQLastIndex() == nBefore)
        pStore->RemoveNORQConnectionAt(nIndex);
}

BOOL ANORQLoginDlg::ConnectToDatabase()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    // A profile chosen on the NORQ page of the connection folder connects; any other page
    // leaves the fields as typed.
    const int nChoice = TakeFolderChoice();
    APreferenceStore* pStore = Store();
    if (nChoice >= 0 && nChoice < GetProfileCount() && pStore)
    {
        m_strUser = Field(pStore->GetNORQUser(nChoice));
        m_strPassword = Field(pStore->GetNORQPassword(nChoice));
        m_strServer = Field(pStore->GetNORQServer(nChoice));
        m_strPort = Field(pStore->GetNORQPort(nChoice));
    }
    auto pConnection = std::make_unique<ANORQConnection>();
    if (pConnection->connect(&m_strUser, &m_strPassword, &m_strServer, &m_strPort) != 0)
    {
        // The connection showed the driver's diagnostics; the dialog stays open as typed.
        util.SetCursor(IDC_ARROW);
        m_nConnected = 0;
        SetConnection(nullptr);
        SetFocus();
        return FALSE;
    }
    m_nConnected = 1;
    if (pStore)
        pStore->AddNORQConnection(m_strUser, m_strPassword, m_strServer, m_strPort);
    SetConnection(pConnection.release());
    util.SetCursor(IDC_ARROW);
    return TRUE;
}
