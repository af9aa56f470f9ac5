// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlRoot — login or reconnect on insert, the database selected, label,
// reconnect, disconnect.
#include "AMySql/ATreeMySqlRoot.h"

#include "AClassRegistrar.h"
#include "AMySql/AMySqlLoginDlg.h"
#include "AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AMySqlConnection.h"
#include "Registry/APreferenceStore.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeMySqlRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlRoot);

namespace
{
constexpr UINT IDS_NO_CONNECTION = 388; // "(No connection to MySQL server)"
constexpr UINT IDS_DEFAULT_USER = 389;  // "(Defaultuser)"
constexpr UINT IDS_AT = 390;            // "at"
constexpr UINT IDS_LABEL = 727;         // "MySQL Server : %s%s - %s %s"
constexpr int kPasswordParameter = 3;
constexpr int kParameters = 6;

} // namespace

ATreeMySqlRoot::ATreeMySqlRoot(const CString* pHost, const CString* pPort, const CString* pUser,
                               const CString* pPassword, const CString* pDatabase,
                               const CString* pLibraryPath)
{
    // The first five are needed; a missing library path is kept empty (the setting or the default).
    if (pHost && pPort && pUser && pPassword && pDatabase)
        StoreStringParameters({pHost, pPort, pUser, pPassword, pDatabase, pLibraryPath}, kPasswordParameter);
    SetStoredParameterSecret(kPasswordParameter);
    SetClassName("ATreeMySqlRoot");
    ATreeMySqlRoot::InitializeClass(nullptr);
    SetRootElement(TRUE);
}

ATreeMySqlRoot::~ATreeMySqlRoot()
{
    ReleaseOwnedConnection(m_nConnected);
}

ATreeElement* ATreeMySqlRoot::MakeRoot(int, const CString* const* ppValues)
{
    return new ATreeMySqlRoot(ppValues[0], ppValues[1], ppValues[2], ppValues[3], ppValues[4], ppValues[5]);
}

void ATreeMySqlRoot::InitializeClass(CStringArray* pParameters)
{
    m_nConnected = 0;
    m_bHasParameters = FALSE;
    m_bFromProjectFile = pParameters != nullptr;
    ATreeElement::InitializeClass(pParameters);
    CString values[kParameters];
    if (ReadStoredStringParameters(values, kParameters))
    {
        m_bHasParameters = TRUE;
        m_strHost = values[0];
        m_strPort = values[1];
        m_strUser = values[2];
        m_strPassword = values[3];
        m_strDatabase = values[4];
        m_strLibraryPath = values[5];
    }
    SetElementType(kElementType);
    SetMultiSelectCommands(kMultiSelectCommands);
}

void ATreeMySqlRoot::StoreParameters()
{
    StoreStringParameters(
        {&m_strHost, &m_strPort, &m_strUser, &m_strPassword, &m_strDatabase, &m_strLibraryPath},
        kPasswordParameter);
}

BOOL ATreeMySqlRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    AUtil util;
    if (!IsClone())
    {
        if (m_bHasParameters)
        {
            if (!Reconnect(pTree, pParent, TRUE))
                return FALSE;
        }
        else
        {
            AMySqlLoginDlg dialog(nullptr);
            if (dialog.DoModal() != IDOK || dialog.GetConnection() == nullptr)
            {
                m_nConnected = 0;
                return FALSE;
            }
            util.SetCursor(IDC_WAIT);
            SetConnection(dialog.TakeConnection());
            m_nConnected = 1;
            m_strHost = dialog.GetHost();
            m_strPort = dialog.GetPort();
            m_strUser = dialog.GetUser();
            m_strPassword = dialog.GetPassword();
            m_strDatabase = dialog.GetDatabase();
            m_strLibraryPath = dialog.GetLibraryPath();
            m_bHasParameters = TRUE;
            SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strDatabase, &m_strHost,
                          &m_strPort);
        }
    }
    StoreParameters();

    auto* pConnection = dynamic_cast<AMySqlConnection*>(GetConnection());
    if (!m_strDatabase.IsEmpty() && pConnection && pConnection->SelectDatabase(m_strDatabase) != 0)
    {
        // The client reports a refused database with a non-zero result.
        util.SetCursor(IDC_ARROW);
        pConnection->display_error();
        ReleaseOwnedConnection(m_nConnected);
        InsertUnconnected(pTree, pParent, AfxLoadText(IDS_NO_CONNECTION));
        return FALSE;
    }
    const CString label = IsClone() && !GetName().IsEmpty() ? GetName() : BuildLabel();
    SetName(label);
    if (!CreateRootItem(pTree, label, kIconId, kImage, pParent))
        return FALSE;
    util.UpdateMainTitle();
    return TRUE;
}

void ATreeMySqlRoot::InsertUnconnected(AWorkTree* pTree, ATreeElement* pParent, const CString& label)
{
    // Only a project keeps a node without connection; a new connection leaves nothing behind.
    AWorkBarDlg* pWorkBar = WorkBar();
    if (pTree == nullptr || pWorkBar == nullptr || !pWorkBar->IsLoadingProject())
        return;
    InsertUnconnectedRoot(pTree, label, kUnconnectedIconId, kUnconnectedImage, pParent);
}

CString ATreeMySqlRoot::BuildLabel()
{
    const CString user = m_strUser.IsEmpty() ? AfxLoadText(IDS_DEFAULT_USER) : m_strUser;
    CString database, port;
    if (!m_strDatabase.IsEmpty())
        database.Format("%s %s", AfxLoadText(IDS_AT).GetString(), m_strDatabase.GetString());
    if (m_strPort.IsEmpty())
        port.Format(":%i", 3306);
    else
        port.Format(":%s", m_strPort.GetString());
    const CString host = m_strHost.IsEmpty() ? CString("localhost") : m_strHost;
    CString label;
    label.Format(AfxLoadText(IDS_LABEL), host.GetString(), port.GetString(), user.GetString(),
                 database.GetString());
    return NumberedRootLabel(label);
}

CString ATreeMySqlRoot::GetReconnectLibraryPath() const
{
    return m_bFromProjectFile ? CString() : m_strLibraryPath;
}

BOOL ATreeMySqlRoot::Reconnect(AWorkTree* pTree, ATreeElement* pParent, BOOL bShow)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    CString library = GetReconnectLibraryPath();
    auto pConnection = std::make_unique<AMySqlConnection>(&library);
    if (pConnection->connect(&m_strHost, &m_strUser, &m_strPassword, &m_strPort) != 0)
    {
        util.SetCursor(IDC_ARROW);
        AWorkBarDlg* pWorkBar = WorkBar();
        if (pWorkBar && pWorkBar->IsLoadingProject())
        {
            if (bShow)
            {
                InsertUnconnected(pTree, pParent, BuildLabel());
                ShowOutputText(pConnection->GetError());
            }
        }
        else
        {
            pConnection->display_error();
        }
        m_nConnected = 0;
        return FALSE;
    }
    if (!m_strDatabase.IsEmpty())
        pConnection->UseDatabase(m_strDatabase);
    if (CTarvikApp* pApp = TarvikGetApp())
        if (APreferenceStore* pStore = pApp->GetPreferenceStore())
            pStore->AddMySqlConnection(m_strHost, m_strPort, m_strUser, m_strPassword, m_strDatabase,
                                       GetReconnectLibraryPath());
    ReleaseOwnedConnection(m_nConnected);
    SetConnection(pConnection.release(), &m_strUser, &m_strPassword, &m_strDatabase, &m_strHost, &m_strPort);
    m_nConnected = 1;
    util.SetCursor(IDC_ARROW);
    return TRUE;
}

int ATreeMySqlRoot::Connect()
{
    if (!Reconnect(nullptr, nullptr, FALSE))
        return FALSE;
    ShowItemImage(kImage);
    return TRUE;
}

void ATreeMySqlRoot::Disconnect()
{
    ReleaseOwnedConnection(m_nConnected);
    ATreeElement::Disconnect();
}

void ATreeMySqlRoot::DeleteElement()
{
    delete this;
}
