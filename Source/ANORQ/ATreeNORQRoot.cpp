// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQRoot — login or stored login on insert, label, reconnect,
// disconnect, clone.
#include "ANORQ/ATreeNORQRoot.h"

#include "ANORQConnection.h"

#include "ANORQ/ANORQLoginDlg.h"
#include "AClassRegistrar.h"
#include "AWorkTree.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/TraceLog.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeNORQRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeNORQRoot);

namespace
{
void Trace(LPCTSTR text)
{
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp && pApp->IsTraceActive())
        TraceLog(text);
}
} // namespace

ATreeNORQRoot::ATreeNORQRoot(const CString* pUser, const CString* pPassword, const CString* pServer,
                             const CString* pPort)
{
    SetClassName("ATreeNORQRoot");
    if (pUser && pPassword && pServer && pPort)
        StoreStringParameters({pUser, pPassword, pServer, pPort}, 1);
    SetStoredParameterSecret(1);
    ATreeNORQRoot::InitializeClass(nullptr);
    SetRootElement(TRUE);
}

ATreeNORQRoot::~ATreeNORQRoot()
{
    ReleaseOwnedConnection(m_nOwnsConnection);
    Trace("ATreeNORQRoot::~ATreeNORQRoot -> End Destructor");
}

ATreeElement* ATreeNORQRoot::MakeRoot(int, const CString* const* ppValues)
{
    return new ATreeNORQRoot(ppValues[0], ppValues[1], ppValues[2], ppValues[3]);
}

void ATreeNORQRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    Trace("ATreeNORQRoot::ATreeNORQRoot -> Start Constructor");
    m_nOwnsConnection = 0;
    CString values[4];
    m_bLoginStored = FALSE;
    if (ReadStoredStringParameters(values, 4))
    {
        m_bLoginStored = TRUE;
        m_strUser = values[0];
        m_strPassword = values[1];
        m_strServer = values[2];
        m_strPort = values[3];
    }
    Trace("ATreeNORQRoot::ATreeNORQRoot -> End Constructor");
    SetElementType(kElementType);
    SetMultiSelectCommands(kMultiSelectCommands);
}

BOOL ATreeNORQRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    Trace("ATreeNORQRoot::Create -> Start Create");
    AUtil util;
    if (!IsClone())
    {
        util.SetCursor(IDC_WAIT);
        if (m_bLoginStored)
        {
            if (!ConnectToServer(pTree, pParent, TRUE))
                return FALSE;
        }
        else
        {
            ANORQLoginDlg dialog(nullptr);
            if (dialog.DoModal() != IDOK || dialog.GetConnection() == nullptr)
            {
                util.SetCursor(IDC_ARROW);
                return FALSE;
            }
            SetConnection(dialog.TakeConnection());
            m_strUser = dialog.GetUser();
            m_strPassword = dialog.GetPassword();
            m_strServer = dialog.GetServer();
            m_strPort = dialog.GetPort();
            StoreStringParameters({&m_strUser, &m_strPassword, &m_strServer, &m_strPort}, 1);
            m_bLoginStored = TRUE;
        }
        // From here the node owns the connection, also when the insert fails below.
        m_nOwnsConnection = 1;
    }
    const CString label = BuildLabel();
    SetName(label);
    SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strServer, &m_strPort);
    if (!CreateRootItem(pTree, label, kIconId, kImage, pParent))
        return FALSE;
    Trace("ATreeNORQRoot::Create -> End Create");
    return TRUE;
}

CString ATreeNORQRoot::BuildLabel() const
{
    CString user = m_strUser;
    user.MakeUpper();
    CString format, text;
    format.LoadString(kLabelFormat);
    text.Format(format, user.GetString(), m_strServer.GetString(), m_strPort.GetString());
    return text;
}

BOOL ATreeNORQRoot::ConnectToServer(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsertOnFailure)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    auto pConnection = std::make_unique<ANORQConnection>();
    CString user = m_strUser, password = m_strPassword, server = m_strServer, port = m_strPort;
    if (pConnection->connect(&user, &password, &server, &port) == 0)
    {
        ReleaseOwnedConnection(m_nOwnsConnection);
        SetConnection(pConnection.release());
        return TRUE;
    }
    // The connection has shown the driver's diagnostics itself.
    util.SetCursor(IDC_ARROW);
    AWorkBarDlg* pWorkBar = WorkBar();
    if (pWorkBar && pWorkBar->IsLoadingProject())
    {
        if (bInsertOnFailure && pTree)
            InsertUnconnectedRoot(pTree, BuildLabel(), kUnconnectedIconId, kUnconnectedImage, pParent);
        CString text;
        text.LoadString(kCannotConnect);
        ShowOutputText(text);
    }
    return FALSE;
}

int ATreeNORQRoot::Connect()
{
    if (!ConnectToServer(nullptr, nullptr, FALSE))
        return FALSE;
    AUtil().SetCursor(IDC_ARROW);
    SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strServer, &m_strPort);
    return TakeReconnected(TRUE, m_nOwnsConnection, kImage);
}

void ATreeNORQRoot::Disconnect()
{
    ReleaseOwnedConnection(m_nOwnsConnection);
    ATreeElement::Disconnect();
}

ATreeElement* ATreeNORQRoot::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    return InsertRootClone(new ATreeNORQRoot(&m_strUser, &m_strPassword, &m_strServer, &m_strPort),
                           pNewParent, pConnection);
}

void ATreeNORQRoot::DeleteElement()
{
    delete this;
}
