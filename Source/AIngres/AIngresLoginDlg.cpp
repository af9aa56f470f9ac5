// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: AIngresLoginDlg, the Ingres login: profile lines, fields, the folder's page
// rules, connect and profile.
#include "AIngres/AIngresLoginDlg.h"

#include "DBUtilities/AUtil.h"
#include "Kernel/AIngresConnection.h"
#include "Registry/APreferenceStore.h"
#include "Registry/TraceLog.h"

#include "ui/CDataExchange.h"
#include "ui/DialogDataExchange.h"

#include <memory>

AIngresLoginDlg::AIngresLoginDlg(CWnd* pParent)
    : ALoginDlg(IDD, kFolderPage, kIdProfiles, kIdDelete, kIdFolder, pParent)
{
    TraceText("AIngresLoginDlg::AIngresLoginDlg -> Start Constructor");
    TraceText("AIngresLoginDlg::AIngresLoginDlg -> End Constructor");
}

AIngresLoginDlg::~AIngresLoginDlg()
{
    TraceText("AIngresLoginDlg::~AIngresLoginDlg -> Start Destructor");
    TraceText("AIngresLoginDlg::~AIngresLoginDlg -> End Destructor");
}

AIngresLoginDlg::Source AIngresLoginDlg::ChooseSource(int nPage)
{
    if (nPage >= 0 && nPage <= 2)
        return Source::Stop;
    if (nPage == kFolderPage)
        return Source::Profile;
    return Source::Fields;
}

CString AIngresLoginDlg::BuildProfileText(const CString& target, const CString& user)
{
    CString text;
    text.Format("%s - %s", target.GetString(), user.GetString());
    text.Trim();
    if (target.IsEmpty() && user.IsEmpty())
        text = "(default)";
    return text;
}

void AIngresLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    ALoginDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kIdUser, m_strUser);
    DDX_Text(pDX, kIdPassword, m_strPassword);
    DDX_Text(pDX, kIdConnectString, m_strTarget);
}

BOOL AIngresLoginDlg::OnInitDialog()
{
    TraceText("AIngresLoginDlg::OnInitDialog -> Start OnInitDialog");
    ALoginDlg::OnInitDialog();
    InitializeListbox();
    TraceText("AIngresLoginDlg::OnInitDialog -> End OnInitDialog");
    return FALSE;
}

void AIngresLoginDlg::InitializeListbox()
{
    TraceText("AIngresLoginDlg::InitializeListbox -> Start InitializeListbox");
    FillProfiles();
    TraceText("AIngresLoginDlg::InitializeListbox -> End InitializeListbox");
}

int AIngresLoginDlg::GetProfileCount()
{
    m_lines.clear();
    APreferenceStore* pStore = Store();
    const int nLast = pStore ? pStore->GetIngresLastIndex() : -1;
    for (int i = 0; i <= nLast; ++i)
        if (IsListed(pStore->GetIngresUser(i), pStore->GetIngresDatabase(i)))
            m_lines.push_back(i);
    return static_cast<int>(m_lines.size());
}

CString AIngresLoginDlg::GetProfileText(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_lines.size()))
        return CString();
    APreferenceStore& store = *Store();
    const int nProfile = m_lines[static_cast<size_t>(nIndex)];
    return BuildProfileText(Field(store.GetIngresDatabase(nProfile)), Field(store.GetIngresUser(nProfile)));
}

void AIngresLoginDlg::ApplyProfile(int nIndex)
{
    APreferenceStore* pStore = Store();
    if (nIndex < 0 || nIndex >= static_cast<int>(m_lines.size()) || pStore == nullptr)
    {
        ClearFields({kIdUser, kIdPassword, kIdConnectString}, kIdUser);
        return;
    }
    // The password field stays as it is.
    const int nProfile = m_lines[static_cast<size_t>(nIndex)];
    const CString user = Field(pStore->GetIngresUser(nProfile));
    SetDlgItemText(kIdUser, user);
    SetDlgItemText(kIdConnectString, Field(pStore->GetIngresDatabase(nProfile)));
    GotoDlgCtrl(GetDlgItem(user.IsEmpty() ? kIdUser : kIdPassword));
}

void AIngresLoginDlg::DeleteProfile(int)
{
    // The fields name the profile: the first with that user and connect string goes.
    GetDlgItemText(kIdUser, m_strUser);
    GetDlgItemText(kIdConnectString, m_strTarget);
    if (APreferenceStore* pStore = Store())
        pStore->RemoveIngresConnection(m_strUser, m_strTarget);
}

BOOL AIngresLoginDlg::ConnectToDatabase()
{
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
    APreferenceStore* pStore = Store();
    if (source == Source::Profile && nProfile >= 0 && pStore && nProfile <= pStore->GetIngresLastIndex())
    {
        m_strUser = Field(pStore->GetIngresUser(nProfile));
        m_strPassword = Field(pStore->GetIngresPassword(nProfile));
        m_strTarget = Field(pStore->GetIngresDatabase(nProfile));
    }

    auto pConnection = std::make_unique<AIngresConnection>();
    CString target = m_strTarget, user = m_strUser, password = m_strPassword;
    if (pConnection->connect(&target, &user, &password) != 0)
    {
        util.SetCursor(IDC_ARROW);
        // A missing client library was reported when the connection loaded it.
        if (pConnection->IsLibraryLoaded() && pConnection->AreEntryPointsResolved())
            pConnection->display_error();
        m_nConnected = 0;
        SetConnection(nullptr);
        return FALSE;
    }
    m_nConnected = 1;
    if (pStore)
        pStore->AddIngresConnection(m_strTarget, m_strUser, m_strPassword);
    SetConnection(pConnection.release());
    util.SetCursor(IDC_ARROW);
    return TRUE;
}
