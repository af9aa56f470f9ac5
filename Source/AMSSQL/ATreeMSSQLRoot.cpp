// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRoot — login or reconnect on insert, label, disconnect, clone.
#include "AMSSQL/ATreeMSSQLRoot.h"

#include "AClassRegistrar.h"
#include "AMSSQL/AMSSQLLoginDlg.h"
#include "AWorkTree.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AMSSQLConnection.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeMSSQLRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLRoot);

ATreeMSSQLRoot::ATreeMSSQLRoot(const CString* pUser, const CString* pPassword, const CString* pServer,
                               const CString* pAuthentication)
{
    if (pUser && pPassword && pServer)
    {
        const CString authentication = pAuthentication ? *pAuthentication : CString();
        StoreStringParameters({pUser, pPassword, pServer, &authentication}, 1);
    }
    SetStoredParameterSecret(1);
    SetClassName("ATreeMSSQLRoot");
    ATreeMSSQLRoot::InitializeClass(nullptr);
    SetRootElement(TRUE);
}

ATreeMSSQLRoot::~ATreeMSSQLRoot()
{
    ReleaseOwnedConnection(m_nOwnsConnection);
}

ATreeElement* ATreeMSSQLRoot::MakeRoot(int, const CString* const* ppValues)
{
    return new ATreeMSSQLRoot(ppValues[0], ppValues[1], ppValues[2], ppValues[3]);
}

void ATreeMSSQLRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    m_nOwnsConnection = 0;
    m_bHasStoredParameters = FALSE;
    CString values[4];
    if (ReadStoredStringParameters(values, 4))
    {
        m_bHasStoredParameters = TRUE;
        m_strUser = values[0];
        m_strPassword = values[1];
        m_strServer = values[2];
        m_strAuthentication = values[3];
    }
    SetElementType(kElementType);
    SetMultiSelectCommands(kMultiSelectCommands);
}

void ATreeMSSQLRoot::StoreParameters()
{
    StoreStringParameters({&m_strUser, &m_strPassword, &m_strServer, &m_strAuthentication}, 1);
}

BOOL ATreeMSSQLRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    AUtil util;
    if (!IsClone())
    {
        if (!m_bHasStoredParameters)
        {
            AMSSQLLoginDlg dialog(nullptr);
            if (dialog.DoModal() != IDOK || dialog.GetConnection() == nullptr)
                return FALSE;
            util.SetCursor(IDC_WAIT);
            SetConnection(dialog.TakeConnection());
            m_strUser = dialog.GetUser();
            m_strPassword = dialog.GetPassword();
            m_strServer = dialog.GetServer();
            m_strAuthentication = dialog.GetAuthentication();
            StoreParameters();
            m_bHasStoredParameters = TRUE;
        }
        else if (!ConnectWithParameters(pTree, pParent, TRUE))
            return FALSE;
    }
    m_nOwnsConnection = 1;
    CString label;
    BuildLabel(&label);
    SetName(label);
    SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strAuthentication, &m_strServer);
    if (!Create(pTree, label, kIconId, kImage, pParent))
    {
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    InsertDummyElement(nullptr);
    util.SetCursor(IDC_ARROW);
    return TRUE;
}

void ATreeMSSQLRoot::BuildLabel(CString* pLabel)
{
    if (pLabel == nullptr)
        return;
    CString user = m_strUser;
    user.MakeUpper();
    if (user.IsEmpty())
        user.LoadString(kDefaultUser);
    CString format, text;
    format.LoadString(kLabelFormat);
    text.Format(format, m_strServer.GetString(), user.GetString());
    *pLabel = NumberedRootLabel(text);
}

BOOL ATreeMSSQLRoot::ConnectWithParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bCreateNode)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    auto pConnection = std::make_unique<AMSSQLConnection>();
    const int bIntegrated = m_strAuthentication == "SQL Server" ? 0 : 1;
    pConnection->SetIntegratedSecurity(bIntegrated);
    CString server = m_strServer, user = m_strUser, password = m_strPassword;
    if (pConnection->connect(&server, &user, &password, bIntegrated) == 0)
    {
        ReleaseOwnedConnection(m_nOwnsConnection);
        SetConnection(pConnection.release(), &m_strUser, &m_strPassword, &m_strServer);
        util.SetCursor(IDC_ARROW);
        return TRUE;
    }
    util.SetCursor(IDC_ARROW);
    AWorkBarDlg* pWorkBar = WorkBar();
    if (!(pWorkBar && pWorkBar->IsLoadingProject()))
    {
        if (pConnection->IsLibraryLoaded() && pConnection->AreEntryPointsResolved())
            pConnection->ShowError("");
    }
    else if (bCreateNode && pTree)
    {
        CString label, text;
        BuildLabel(&label);
        InsertUnconnectedRoot(pTree, label, kUnconnectedIconId, kUnconnectedImage, pParent);
        text.LoadString(kCannotConnect);
        ShowOutputText(text);
    }
    return FALSE;
}

int ATreeMSSQLRoot::Connect()
{
    return TakeReconnected(ConnectWithParameters(nullptr, nullptr, FALSE), m_nOwnsConnection,
                           kReconnectedImage);
}

void ATreeMSSQLRoot::Disconnect()
{
    ReleaseOwnedConnection(m_nOwnsConnection);
    ATreeElement::Disconnect();
}

ATreeElement* ATreeMSSQLRoot::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    return InsertRootClone(new ATreeMSSQLRoot(&m_strUser, &m_strPassword, &m_strServer, &m_strAuthentication),
                           pNewParent, pConnection);
}

void ATreeMSSQLRoot::DeleteElement()
{
    delete this;
}
