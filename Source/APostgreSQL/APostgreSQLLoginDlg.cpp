// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: APostgreSQLLoginDlg, the PostgreSQL login: profiles, fields, connect,
// profile saved, trace.
#include "APostgreSQL/APostgreSQLLoginDlg.h"

#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/APostgreSQLConnection.h"
#include "Registry/APreferenceStore.h"
#include "Registry/TraceLog.h"

#include "ui/CDataExchange.h"
#include "ui/DialogDataExchange.h"

#include <memory>

namespace
{
constexpr UINT IDS_DEFAULT = 463; // "(default)"

CString DefaultText()
{
    CString text;
    text.LoadString(IDS_DEFAULT);
    return text;
}
} // namespace

APostgreSQLLoginDlg::APostgreSQLLoginDlg(CWnd* pParent)
    : ALoginDlg(IDD, kFolderPage, kIdProfiles, kIdDelete, kIdFolder, pParent)
{
    TraceText("APostgreSQLLoginDlg::APostgreSQLLoginDlg -> Constructor has been called");
}

APostgreSQLLoginDlg::~APostgreSQLLoginDlg()
{
    TraceText("APostgreSQLLoginDlg::APostgreSQLLoginDlg -> Destructor has been called");
}

CString APostgreSQLLoginDlg::BuildProfileText(const CString& host, const CString& port, const CString& user,
                                              const CString& database)
{
    CString shownHost = host;
    shownHost.Trim();
    if (shownHost.IsEmpty())
        shownHost = DefaultText();
    shownHost.MakeLower();
    CString text;
    text.Format("%s:%s - %s (%s)", shownHost.GetString(), port.GetString(), user.GetString(),
                database.GetString());
    return text;
}

void APostgreSQLLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    ALoginDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kIdUser, m_strUser);
    DDX_Text(pDX, kIdPassword, m_strPassword);
    DDX_Text(pDX, kIdHost, m_strHost);
    DDX_Text(pDX, kIdPort, m_strPort);
    // The database box is written and read as text.
    if (pDX->m_bSaveAndValidate)
        GetDlgItemText(kIdDatabase, m_strDatabase);
    else
        SetDlgItemText(kIdDatabase, m_strDatabase);
}

BOOL APostgreSQLLoginDlg::OnInitDialog()
{
    ALoginDlg::OnInitDialog();
    FillProfiles();
    return FALSE; // the focus was placed by applying the first profile
}

int APostgreSQLLoginDlg::GetProfileCount()
{
    APreferenceStore* pStore = Store();
    return pStore ? pStore->GetPostgreSQLLastIndex() + 1 : 0;
}

CString APostgreSQLLoginDlg::GetProfileText(int nIndex)
{
    APreferenceStore& store = *Store();
    return BuildProfileText(Field(store.GetPostgreSQLHost(nIndex)), Field(store.GetPostgreSQLPort(nIndex)),
                            Field(store.GetPostgreSQLUser(nIndex)),
                            Field(store.GetPostgreSQLDatabase(nIndex)));
}

void APostgreSQLLoginDlg::ApplyProfile(int nIndex)
{
    APreferenceStore* pStore = Store();
    if (nIndex < 0 || pStore == nullptr)
    {
        ClearFields({kIdUser, kIdPassword, kIdHost, kIdPort, kIdDatabase}, kIdUser);
        return;
    }
    // The fields as the line shows them, taken from the stored profile itself (a line cannot be
    // taken apart again when a host or user holds ":" or " - "). The password is never filled in.
    CString host = Field(pStore->GetPostgreSQLHost(nIndex));
    host.Trim();
    host.MakeLower();
    CString user = Field(pStore->GetPostgreSQLUser(nIndex));
    user.Trim();
    SetDlgItemText(kIdUser, user);
    SetDlgItemText(kIdHost, host);
    SetDlgItemText(kIdPort, Field(pStore->GetPostgreSQLPort(nIndex)));
    SetDlgItemText(kIdDatabase, Field(pStore->GetPostgreSQLDatabase(nIndex)));
    GotoDlgCtrl(GetDlgItem(user.IsEmpty() ? kIdUser : kIdPassword));
}

void APostgreSQLLoginDlg::DeleteProfile(int)
{
    // The entered user, host and database name the profile, compared without regard to case.
    UpdateData(TRUE);
    if (APreferenceStore* pStore = Store())
        pStore->RemovePostgreSQLConnection(m_strUser, m_strHost, m_strDatabase);
}

void APostgreSQLLoginDlg::OnOK()
{
    TraceText("APostgreSQLLoginDlg::APostgreSQLLoginDlg -> OK Button pressed");
    ALoginDlg::OnOK();
}

void APostgreSQLLoginDlg::OnCancel()
{
    m_nConnected = 0;
    ALoginDlg::OnCancel();
}

BOOL APostgreSQLLoginDlg::ConnectToDatabase()
{
    TraceText("APostgreSQLLoginDlg::SetConnection -> Try to set the connection into internal structures");
    AUtil util;
    const int nChoice = BeginConnect(util);
    if (nChoice == -2)
    {
        // A profile of another kind was chosen in the connection folder.
        m_nConnected = 0;
        return FALSE;
    }
    APreferenceStore* pStore = Store();
    if (nChoice >= 0 && pStore && nChoice <= pStore->GetPostgreSQLLastIndex())
    {
        m_strUser = Field(pStore->GetPostgreSQLUser(nChoice));
        m_strPassword = Field(pStore->GetPostgreSQLPassword(nChoice));
        m_strHost = Field(pStore->GetPostgreSQLHost(nChoice));
        m_strPort = Field(pStore->GetPostgreSQLPort(nChoice));
        m_strDatabase = Field(pStore->GetPostgreSQLDatabase(nChoice));
        TraceText("APostgreSQLLoginDlg::SetConnection -> PostgreSQL connection detected");
        TraceText(m_strUser);
        TraceText(m_strHost);
        TraceText(m_strPort);
        TraceText(m_strDatabase);
    }

    TraceText("APostgreSQLLoginDlg::SetConnection -> Allocate space for connection");
    auto pConnection = std::make_unique<APostgreSQLConnection>();
    if (pConnection->connect(&m_strUser, &m_strPassword, &m_strHost, &m_strPort, &m_strDatabase) != 0)
    {
        TraceText("APostgreSQLLoginDlg::SetConnection -> ERROR while connecting");
        util.SetCursor(IDC_ARROW);
        pConnection->display_error();
        m_nConnected = 0;
        SetConnection(nullptr);
        return FALSE;
    }
    TraceText("APostgreSQLLoginDlg::SetConnection -> OK now connected");
    m_nConnected = 1;
    if (pStore)
        pStore->AddPostgreSQLConnection(m_strUser, m_strPassword, m_strHost, m_strPort, m_strDatabase);
    SetConnection(pConnection.release());
    util.SetCursor(IDC_ARROW);
    return TRUE;
}
