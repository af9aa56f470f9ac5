// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLRoot — login or reconnect on insert, owner id, label,
// reconnect, disconnect.
#include "APostgreSQL/ATreePostgreSQLRoot.h"

#include "AClassRegistrar.h"
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "AWorkTree.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/APostgreSQLConnection.h"
#include "Kernel/APostgreSQLCursor.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreePostgreSQLRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLRoot);

namespace
{
constexpr UINT IDS_LABEL = 949; // "PostgreSQL Server : %s(%s) - %s"
constexpr int kPasswordParameter = 3;
} // namespace

ATreePostgreSQLRoot::ATreePostgreSQLRoot(const CString* pHost, const CString* pPort, const CString* pUser,
                                         const CString* pPassword, const CString* pDatabase)
{
    // The first four are needed; a missing database is kept empty.
    if (pHost && pPort && pUser && pPassword)
        StoreStringParameters({pHost, pPort, pUser, pPassword, pDatabase}, kPasswordParameter);
    SetStoredParameterSecret(kPasswordParameter);
    SetClassName("ATreePostgreSQLRoot");
    ATreePostgreSQLRoot::InitializeClass(nullptr);
    SetRootElement(TRUE);
}

ATreePostgreSQLRoot::~ATreePostgreSQLRoot()
{
    ReleaseOwnedConnection(m_nConnected);
}

ATreeElement* ATreePostgreSQLRoot::MakeRoot(int, const CString* const* ppValues)
{
    return new ATreePostgreSQLRoot(ppValues[0], ppValues[1], ppValues[2], ppValues[3], ppValues[4]);
}

void ATreePostgreSQLRoot::InitializeClass(CStringArray* pParameters)
{
    m_nConnected = 0;
    m_bHasParameters = FALSE;
    ATreeElement::InitializeClass(pParameters);
    CString values[5];
    if (ReadStoredStringParameters(values, 5))
    {
        m_bHasParameters = TRUE;
        m_strHost = values[0];
        m_strPort = values[1];
        m_strUser = values[2];
        m_strPassword = values[3];
        m_strDatabase = values[4];
    }
    SetElementType(kElementType);
    SetMultiSelectCommands(kMultiSelectCommands);
}

void ATreePostgreSQLRoot::StoreParameters()
{
    StoreStringParameters({&m_strHost, &m_strPort, &m_strUser, &m_strPassword, &m_strDatabase},
                          kPasswordParameter);
}

BOOL ATreePostgreSQLRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    AUtil util;
    if (!IsClone())
    {
        if (m_bHasParameters)
        {
            if (!ConnectWithParameters(pTree, pParent, TRUE))
                return FALSE;
        }
        else
        {
            APostgreSQLLoginDlg dialog(nullptr);
            if (dialog.DoModal() != IDOK || dialog.GetConnection() == nullptr)
                return FALSE;
            util.SetCursor(IDC_WAIT);
            SetConnection(dialog.TakeConnection());
            m_strUser = dialog.GetUser();
            m_strPassword = dialog.GetPassword();
            m_strHost = dialog.GetHost();
            m_strPort = dialog.GetPort();
            m_strDatabase = dialog.GetDatabase();
            StoreParameters();
            m_bHasParameters = TRUE;
        }
        // From here the node owns the connection, also when the insert fails below.
        m_nConnected = 1;
    }
    const CString label = IsClone() && !GetName().IsEmpty() ? GetName() : BuildLabel();
    SetName(label);
    if (auto* pConnection = dynamic_cast<APostgreSQLConnection*>(GetConnection()))
        m_strOwnerId = ReadOwnerId(pConnection);
    SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strDatabase, &m_strHost, &m_strPort);
    return CreateRootItem(pTree, label, kIconId, kImage, pParent);
}

CString ATreePostgreSQLRoot::BuildLabel()
{
    CString user = m_strUser;
    user.MakeUpper();
    CString format, label;
    format.LoadString(IDS_LABEL);
    label.Format(format, m_strHost.GetString(), m_strDatabase.GetString(), user.GetString());
    return NumberedRootLabel(label);
}

CString ATreePostgreSQLRoot::BuildOwnerIdQuery(const CString& database)
{
    CString name = database;
    name.MakeLower();
    name.Replace("'", "''");
    // With a backslash in it the escape form is written, whatever the server's
    // standard_conforming_strings says.
    const bool bEscapes = name.Find('\\') >= 0;
    if (bEscapes)
        name.Replace("\\", "\\\\");
    CString query;
    query.Format("SELECT datdba FROM pg_database WHERE datname = %s'%s'", bEscapes ? "E" : "",
                 name.GetString());
    return query;
}

CString ATreePostgreSQLRoot::ReadOwnerId(APostgreSQLConnection* pConnection)
{
    CString query = BuildOwnerIdQuery(*pConnection->GetServerText());
    APostgreSQLCursor cursor(pConnection, &query, 1);
    CString value(' ', 4096);
    cursor.describeSelect(pConnection, &value);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.closeCursor(1);
        return CString();
    }
    cursor.fetch();
    cursor.closeCursor(1);
    return value;
}

BOOL ATreePostgreSQLRoot::ConnectWithParameters(AWorkTree* pTree, ATreeElement* pParent,
                                                BOOL bInsertOnFailure)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    auto pConnection = std::make_unique<APostgreSQLConnection>();
    if (pConnection->connect(&m_strUser, &m_strPassword, &m_strHost, &m_strPort, &m_strDatabase) == 0)
    {
        ReleaseOwnedConnection(m_nConnected);
        SetConnection(pConnection.release());
        util.SetCursor(IDC_ARROW);
        return TRUE;
    }
    util.SetCursor(IDC_ARROW);
    AWorkBarDlg* pWorkBar = WorkBar();
    if (pWorkBar == nullptr || !pWorkBar->IsLoadingProject())
    {
        pConnection->display_error();
    }
    else
    {
        // The project keeps the node: shown without connection, the message in the output bar.
        const CString label = BuildLabel();
        SetName(label);
        if (bInsertOnFailure && pTree)
            Create(pTree, label, kUnconnectedIconId, kUnconnectedImage, pParent);
        ShowOutputText(pConnection->GetError());
    }
    return FALSE;
}

int ATreePostgreSQLRoot::Connect()
{
    return TakeReconnected(ConnectWithParameters(nullptr, nullptr, FALSE), m_nConnected, kReconnectedImage);
}

void ATreePostgreSQLRoot::Disconnect()
{
    ReleaseOwnedConnection(m_nConnected);
    ATreeElement::Disconnect();
}

void ATreePostgreSQLRoot::DeleteElement()
{
    delete this;
}
