// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ADB2LoginDlg, the DB2 login: profile lines, fields, the folder's page rules,
// connect and profile.
#include "ADB2/ADB2LoginDlg.h"

#include "ADB2Connection.h"

#include "DBUtilities/AUtil.h"
#include "Registry/APreferenceStore.h"

#include "ui/CDataExchange.h"
#include "ui/DialogDataExchange.h"

#include <memory>

ADB2LoginDlg::ADB2LoginDlg(CWnd* pParent)
    : ALoginDlg(IDD, kFolderPage, kIdProfiles, kIdDelete, kIdFolder, pParent)
{
}

ADB2LoginDlg::Source ADB2LoginDlg::ChooseSource(int nPage)
{
    switch (nPage)
    {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 7:
        return Source::Stop;
    case kFolderPage:
        return Source::Profile;
    default:
        return Source::Fields;
    }
}

CString ADB2LoginDlg::BuildProfileText(const CString& server, const CString& database, const CString& user)
{
    CString serverPart = server;
    serverPart.Trim();
    if (serverPart.IsEmpty())
        serverPart = "(localhost)";
    CString databasePart;
    if (!database.IsEmpty())
        databasePart.Format("(%s)", database.GetString());
    CString userPart;
    userPart.Format("(%s)", user.IsEmpty() ? "DefaultUser" : user.GetString());
    CString text;
    text.Format("%s:%s - %s", serverPart.GetString(), databasePart.GetString(), userPart.GetString());
    return text;
}

void ADB2LoginDlg::DoDataExchange(CDataExchange* pDX)
{
    ALoginDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kIdServer, m_strServer);
    DDX_Text(pDX, kIdUser, m_strUser);
    DDX_Text(pDX, kIdPassword, m_strPassword);
    DDX_Text(pDX, kIdDatabase, m_strDatabase);
}

BOOL ADB2LoginDlg::OnInitDialog()
{
    ALoginDlg::OnInitDialog();
    FillProfiles();
    return FALSE;
}

int ADB2LoginDlg::GetProfileCount()
{
    APreferenceStore* pStore = Store();
    return pStore ? pStore->GetDB2LastIndex() + 1 : 0;
}

CString ADB2LoginDlg::GetProfileText(int nIndex)
{
    APreferenceStore& store = *Store();
    return BuildProfileText(Field(store.GetDB2Server(nIndex)), Field(store.GetDB2Database(nIndex)),
                            Field(store.GetDB2User(nIndex)));
}

void ADB2LoginDlg::ApplyProfile(int nIndex)
{
    APreferenceStore* pStore = Store();
    if (nIndex < 0 || pStore == nullptr)
    {
        ClearFields({kIdUser, kIdPassword, kIdServer, kIdDatabase}, kIdUser);
        return;
    }
    // The password field stays as it is.
    const CString user = Field(pStore->GetDB2User(nIndex));
    SetDlgItemText(kIdUser, user);
    SetDlgItemText(kIdServer, Field(pStore->GetDB2Server(nIndex)));
    SetDlgItemText(kIdDatabase, Field(pStore->GetDB2Database(nIndex)));
    GotoDlgCtrl(GetDlgItem(user.IsEmpty() ? kIdUser : kIdPassword));
}

void ADB2LoginDlg::DeleteProfile(int)
{
    // The fields name the profile: the first with that user and database goes.
    GetDlgItemText(kIdUser, m_strUser);
    GetDlgItemText(kIdServer, m_strServer);
    GetDlgItemText(kIdDatabase, m_strDatabase);
    if (APreferenceStore* pStore = Store())
        pStore->RemoveDB2Connection(m_strUser, m_strDatabase);
}

BOOL ADB2LoginDlg::ConnectToDatabase()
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
    if (source == Source::Profile && nProfile >= 0 && pStore && nProfile <= pStore->GetDB2LastIndex())
    {
        m_strServer = Field(pStore->GetDB2Server(nProfile));
        m_strDatabase = Field(pStore->GetDB2Database(nProfile));
        m_strUser = Field(pStore->GetDB2User(nProfile));
        m_strPassword = Field(pStore->GetDB2Password(nProfile));
    }

    auto pConnection = std::make_unique<ADB2Connection>();
    if (pConnection->connect(&m_strServer, &m_strDatabase, &m_strUser, &m_strPassword) != 0)
    {
        util.SetCursor(IDC_ARROW);
        pConnection->display_error();
        m_nConnected = 0;
        SetConnection(nullptr);
        return FALSE;
    }
    m_nConnected = 1;
    if (pStore)
        pStore->AddDB2Connection(m_strServer, m_strDatabase, m_strUser, m_strPassword);
    SetConnection(pConnection.release());
    util.SetCursor(IDC_ARROW);
    return TRUE;
}
