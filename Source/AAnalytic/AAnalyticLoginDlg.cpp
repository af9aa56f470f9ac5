// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: AAnalyticLoginDlg, the SAND login: profile lines, fields, Delete, connect
// and profile.
#include "AAnalytic/AAnalyticLoginDlg.h"

#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AAnalyticConnection.h"
#include "Kernel/AArchiverConnection.h"
#include "Registry/APreferenceStore.h"
#include "Registry/TraceLog.h"

#include "ui/CDataExchange.h"
#include "ui/DialogDataExchange.h"

#include <memory>

namespace
{
const AAnalyticLoginDlg::Layout kAnalyticLayout = {AAnalyticLoginDlg::IDD,
                                                   AAnalyticLoginDlg::kIdProfiles,
                                                   AAnalyticLoginDlg::kIdUser,
                                                   AAnalyticLoginDlg::kIdPassword,
                                                   AAnalyticLoginDlg::kIdDatabase,
                                                   AAnalyticLoginDlg::kIdConnection,
                                                   AAnalyticLoginDlg::kIdPort,
                                                   AAnalyticLoginDlg::kIdDelete,
                                                   AAnalyticLoginDlg::kIdFolder,
                                                   AAnalyticLoginDlg::kFolderPage,
                                                   AAnalyticLoginDlg::kImage,
                                                   false,
                                                   "AAnalyticLoginDlg"};

const char kDefault[] = "(default)";

void Trace(LPCTSTR pszClass, LPCTSTR pszText)
{
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp && pApp->IsTraceActive())
        TraceLog(CString(pszClass) + "::OnInitDialog -> " + pszText);
}
} // namespace

AAnalyticLoginDlg::AAnalyticLoginDlg(CWnd* pParent) : AAnalyticLoginDlg(kAnalyticLayout, pParent) {}

AAnalyticLoginDlg::AAnalyticLoginDlg(const Layout& layout, CWnd* pParent)
    : ALoginDlg(layout.nTemplate, layout.nFolderPage, layout.nProfileList, layout.nDelete, layout.nFolder,
                pParent),
      m_layout(layout)
{
}

AAnalyticLoginDlg::~AAnalyticLoginDlg() = default;

CString AAnalyticLoginDlg::BuildProfileText(const CString& database, const CString& user,
                                            const CString& connection, const CString& port)
{
    CString shown = database;
    shown.Trim();
    if (shown.IsEmpty())
        shown = kDefault;
    else
    {
        shown = database;
        shown.MakeLower();
    }
    CString text;
    text.Format("%s - %s@%s:%s", shown.GetString(), user.GetString(), connection.GetString(),
                port.GetString());
    return text;
}

void AAnalyticLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    ALoginDlg::DoDataExchange(pDX);
    DDX_Text(pDX, m_layout.nUser, m_strUser);
    DDX_Text(pDX, m_layout.nPassword, m_strPassword);
    DDX_Text(pDX, m_layout.nDatabase, m_strDatabase);
    DDX_Text(pDX, m_layout.nConnection, m_strConnection);
    DDX_Text(pDX, m_layout.nPort, m_strPort);
}

BOOL AAnalyticLoginDlg::OnInitDialog()
{
    Trace(m_layout.pszClassName, "Start OnInitDialog");
    ALoginDlg::OnInitDialog();
    FillProfiles();
    Trace(m_layout.pszClassName, "End OnInitDialog");
    return FALSE;
}

CString AAnalyticLoginDlg::StoredField(int nIndex, int nField)
{
    APreferenceStore* pStore = Store();
    if (pStore == nullptr)
        return CString();
    const CString* pField = nullptr;
    if (m_layout.bArchiver)
    {
        switch (nField)
        {
        case 0:
            pField = pStore->GetArchiverUser(nIndex);
            break;
        case 1:
            pField = pStore->GetArchiverPassword(nIndex);
            break;
        case 2:
            pField = pStore->GetArchiverConnectString(nIndex);
            break;
        case 3:
            pField = pStore->GetArchiverServer(nIndex);
            break;
        default:
            pField = pStore->GetArchiverPort(nIndex);
            break;
        }
    }
    else
    {
        switch (nField)
        {
        case 0:
            pField = pStore->GetAnalyticUser(nIndex);
            break;
        case 1:
            pField = pStore->GetAnalyticPassword(nIndex);
            break;
        case 2:
            pField = pStore->GetAnalyticConnectString(nIndex);
            break;
        case 3:
            pField = pStore->GetAnalyticServer(nIndex);
            break;
        default:
            pField = pStore->GetAnalyticPort(nIndex);
            break;
        }
    }
    return pField ? *pField : CString();
}

int AAnalyticLoginDlg::GetProfileCount()
{
    APreferenceStore* pStore = Store();
    if (pStore == nullptr)
        return 0;
    return (m_layout.bArchiver ? pStore->GetArchiverLastIndex() : pStore->GetAnalyticLastIndex()) + 1;
}

CString AAnalyticLoginDlg::GetProfileText(int nIndex)
{
    return BuildProfileText(StoredField(nIndex, 2), StoredField(nIndex, 0), StoredField(nIndex, 3),
                            StoredField(nIndex, 4));
}

void AAnalyticLoginDlg::ApplyProfile(int nIndex)
{
    if (nIndex < 0 || Store() == nullptr)
    {
        ClearFields(
            {m_layout.nUser, m_layout.nPassword, m_layout.nDatabase, m_layout.nConnection, m_layout.nPort},
            m_layout.nUser);
        return;
    }
    // The fields as the line shows them, taken from the stored profile itself (a line cut at
    // " - ", "@" and ":" would break on names holding them); the password is never filled in.
    CString database = StoredField(nIndex, 2);
    CString trimmed = database;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        database.Empty();
    database.MakeLower();
    CString user = StoredField(nIndex, 0);
    if (user == kDefault)
        user.Empty();
    SetDlgItemText(m_layout.nDatabase, database);
    SetDlgItemText(m_layout.nUser, user);
    SetDlgItemText(m_layout.nConnection, StoredField(nIndex, 3));
    SetDlgItemText(m_layout.nPort, StoredField(nIndex, 4));
    SetDlgItemText(m_layout.nPassword, "");
    GotoDlgCtrl(GetDlgItem(user.IsEmpty() ? m_layout.nUser : m_layout.nPassword));
}

void AAnalyticLoginDlg::DeleteProfile(int nIndex)
{
    // The profile the fields name, without regard to case; the line's own when they were edited.
    CString user, database, connection;
    GetDlgItemText(m_layout.nUser, user);
    GetDlgItemText(m_layout.nDatabase, database);
    GetDlgItemText(m_layout.nConnection, connection);
    APreferenceStore* pStore = Store();
    if (pStore == nullptr)
        return;
    if (m_layout.bArchiver)
    {
        const int nBefore = pStore->GetArchiverLastIndex();
        pStore->RemoveArchiverConnection(user, database, connection);
        if (pStore->GetArchiverLastIndex() == nBefore)
            pStore->RemoveArchiverConnectionAt(nIndex);
    }
    else
    {
        const int nBefore = pStore->GetAnalyticLastIndex();
        pStore->RemoveAnalyticConnection(user, database, connection);
        if (pStore->GetAnalyticLastIndex() == nBefore)
            pStore->RemoveAnalyticConnectionAt(nIndex);
    }
}

BOOL AAnalyticLoginDlg::ConnectToDatabase()
{
    AUtil util;
    const int nChoice = BeginConnect(util);
    if (nChoice == -2)
    {
        // A profile of another kind was chosen in the connection folder.
        m_nConnected = 0;
        return FALSE;
    }
    if (nChoice >= 0 && nChoice < GetProfileCount())
    {
        m_strUser = StoredField(nChoice, 0);
        m_strPassword = StoredField(nChoice, 1);
        m_strDatabase = StoredField(nChoice, 2);
        m_strConnection = StoredField(nChoice, 3);
        m_strPort = StoredField(nChoice, 4);
    }
    std::unique_ptr<AAnalyticConnection> pConnection;
    if (m_layout.bArchiver)
        pConnection = std::make_unique<AArchiverConnection>();
    else
        pConnection = std::make_unique<AAnalyticConnection>();
    if (pConnection->connect(&m_strUser, &m_strPassword, &m_strDatabase, &m_strConnection, &m_strPort) != 0)
    {
        // The connection showed the library's message; the dialog stays open as typed.
        util.SetCursor(IDC_ARROW);
        m_nConnected = 0;
        SetConnection(nullptr);
        SetFocus();
        return FALSE;
    }
    m_nConnected = 1;
    if (APreferenceStore* pStore = Store())
    {
        if (m_layout.bArchiver)
            pStore->AddArchiverConnection(m_strUser, m_strPassword, m_strDatabase, m_strConnection,
                                          m_strPort);
        else
            pStore->AddAnalyticConnection(m_strUser, m_strPassword, m_strDatabase, m_strConnection,
                                          m_strPort);
    }
    SetConnection(pConnection.release());
    util.SetCursor(IDC_ARROW);
    return TRUE;
}
