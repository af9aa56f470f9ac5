// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQRoot — login or stored login on insert, label, reconnect,
// disconnect, clone.
#include "ANORQ/ATreeNORQRoot.h"

#include "ANORQConnection.h"

#include "ANORQ/ANORQLoginDlg.h"
#include "AClassRegistrar.h"
#include "AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/TraceLog.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeNORQRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeNORQRoot);

namespace
{
CMainFrame* MainFrame()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

AWorkBarDlg* WorkBar()
{
    CMainFrame* pFrame = MainFrame();
    return pFrame ? pFrame->GetWorkBarDlg() : nullptr;
}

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
    {
        SetStoredStringParameter(*pUser, 0);
        SetStoredStringParameter(*pPassword, 1);
        SetStoredStringParameter(*pServer, 2);
        SetStoredStringParameter(*pPort, 3);
    }
    SetStoredParameterSecret(1);
    ATreeNORQRoot::InitializeClass(nullptr);
    SetRootElement(TRUE);
}

ATreeNORQRoot::~ATreeNORQRoot()
{
    ReleaseConnection();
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
    m_bOwnsConnection = FALSE;
    ClearError();
    const CString user = GetStoredStringParameter(0);
    const CString password = GetStoredStringParameter(1);
    const CString server = GetStoredStringParameter(2);
    const CString port = GetStoredStringParameter(3);
    m_bLoginStored = FALSE;
    if (!GetAndClearError())
    {
        m_bLoginStored = TRUE;
        m_strUser = user;
        m_strPassword = password;
        m_strServer = server;
        m_strPort = port;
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
            SetStoredStringParameter(m_strUser, 0);
            SetStoredStringParameter(m_strPassword, 1);
            SetStoredStringParameter(m_strServer, 2);
            SetStoredStringParameter(m_strPort, 3);
            SetStoredParameterSecret(1);
            m_bLoginStored = TRUE;
        }
        // From here the node owns the connection, also when the insert fails below.
        m_bOwnsConnection = TRUE;
    }
    const CString label = BuildLabel();
    SetName(label);
    SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strServer, &m_strPort);
    if (!Create(pTree, label, kIconId, kImage, pParent))
    {
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    InsertDummyElement(nullptr);
    util.SetCursor(IDC_ARROW);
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
        ReleaseConnection();
        SetConnection(pConnection.release());
        return TRUE;
    }
    // The connection has shown the driver's diagnostics itself.
    util.SetCursor(IDC_ARROW);
    AWorkBarDlg* pWorkBar = WorkBar();
    if (pWorkBar && pWorkBar->IsLoadingProject())
    {
        const CString label = BuildLabel();
        if (bInsertOnFailure && pTree)
        {
            SetName(label);
            Create(pTree, label, kUnconnectedIconId, kUnconnectedImage, pParent);
        }
        CString text;
        text.LoadString(kCannotConnect);
        if (CMainFrame* pFrame = MainFrame())
            pFrame->ShowOutputText(text);
    }
    return FALSE;
}

int ATreeNORQRoot::Connect()
{
    if (!ConnectToServer(nullptr, nullptr, FALSE))
        return FALSE;
    AUtil().SetCursor(IDC_ARROW);
    SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strServer, &m_strPort);
    if (GetTreeCtrl() && GetTreeItem())
        GetTreeCtrl()->SetItemImage(GetTreeItem(), kImage, kImage);
    m_bOwnsConnection = TRUE;
    return TRUE;
}

void ATreeNORQRoot::ReleaseConnection()
{
    if (IsClone() || !m_bOwnsConnection)
        return;
    if (AConnection* pConnection = GetConnection())
    {
        pConnection->disconnect();
        delete pConnection;
    }
    m_bOwnsConnection = FALSE;
    SetConnection(nullptr);
}

void ATreeNORQRoot::Disconnect()
{
    ReleaseConnection();
    ATreeElement::Disconnect();
}

ATreeElement* ATreeNORQRoot::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    auto* pClone = new ATreeNORQRoot(&m_strUser, &m_strPassword, &m_strServer, &m_strPort);
    pClone->SetClone(TRUE);
    pClone->SetConnection(pConnection);
    if (GetTreeCtrl() && GetTreeItem())
        pClone->SetName(GetTreeCtrl()->GetItemText(GetTreeItem()));
    pClone->InsertIntoTree(GetTreeCtrl(), pNewParent);
    return pClone;
}

void ATreeNORQRoot::DeleteElement()
{
    delete this;
}
