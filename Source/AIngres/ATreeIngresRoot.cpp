// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresRoot — login or reconnect on insert, label, disconnect, clone.
#include "AIngres/ATreeIngresRoot.h"
#include "core/FileNames.h"

#include "AClassRegistrar.h"
#include "AIngres/AIngresLoginDlg.h"
#include "AWorkTree.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AIngresConnection.h"
#include "Registry/TraceLog.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeIngresRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresRoot);

namespace
{
void Trace(LPCTSTR text)
{
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp && pApp->IsTraceActive())
        TraceLog(text);
}
} // namespace

ATreeIngresRoot::ATreeIngresRoot(const CString* pUser, const CString* pPassword,
                                 const CString* pConnectString)
{
    if (pUser && pPassword && pConnectString)
        StoreStringParameters({pUser, pPassword, pConnectString}, 1);
    SetStoredParameterSecret(1);
    SetClassName("ATreeIngresRoot");
    ATreeIngresRoot::InitializeClass(nullptr);
    SetRootElement(TRUE);
}

ATreeIngresRoot::~ATreeIngresRoot()
{
    ReleaseOwnedConnection(m_nOwnsConnection);
}

ATreeElement* ATreeIngresRoot::MakeRoot(int, const CString* const* ppValues)
{
    // The work bar hands connect string, user, password.
    return new ATreeIngresRoot(ppValues[1], ppValues[2], ppValues[0]);
}

void ATreeIngresRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    m_nOwnsConnection = 0;
    m_bHasStoredParameters = FALSE;
    CString values[3];
    const BOOL bComplete = ReadStoredStringParameters(values, 3);
    SetSchema(values[2]);
    if (bComplete)
    {
        m_bHasStoredParameters = TRUE;
        m_strConnectString = values[2];
        m_strUser = values[0];
        m_strPassword = values[1];
    }
    SetElementType(kElementType);
    SetMultiSelectCommands(kMultiSelectCommands);
}

void ATreeIngresRoot::StoreParameters()
{
    StoreStringParameters({&m_strUser, &m_strPassword, &m_strConnectString}, 1);
    SetSchema(m_strConnectString);
}

BOOL ATreeIngresRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    AUtil util;
    if (!IsClone())
    {
        if (!m_bHasStoredParameters)
        {
            AIngresLoginDlg dialog(nullptr);
            const INT_PTR nResult = dialog.DoModal();
            if (nResult != IDOK || dialog.GetConnection() == nullptr)
                return FALSE;
            Trace("ATreeIngresRoot::Create -> Now create root element");
            util.SetCursor(IDC_WAIT);
            SetConnection(dialog.TakeConnection());
            m_strConnectString = dialog.GetConnectString();
            m_strUser = dialog.GetUser();
            m_strPassword = dialog.GetPassword();
            StoreParameters();
            m_bHasStoredParameters = TRUE;
            Trace("ATreeIngresRoot::Create -> Parameter saved");
        }
        else if (!ConnectWithStoredParameters(pTree, pParent, TRUE))
            return FALSE;
    }
    // From here the node owns the connection, also when the insert fails below (a clone never
    // releases its).
    m_nOwnsConnection = 1;
    CString label;
    BuildLabel(&label);
    SetName(label);
    SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strConnectString);
    if (!Create(pTree, label, kIconId, kImage, pParent))
    {
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    Trace("ATreeIngresRoot::Create -> Insert Dummy element");
    InsertDummyElement(nullptr);
    util.SetCursor(IDC_ARROW);
    return TRUE;
}

void ATreeIngresRoot::BuildLabel(CString* pLabel)
{
    if (pLabel == nullptr)
        return;
    CString user = m_strUser;
    user.MakeUpper();
    CString database = m_strConnectString.IsEmpty() ? CString("(default)") : m_strConnectString;
    database = AfxFileNameOf(database);
    database.MakeUpper();
    CString format, text;
    format.LoadString(kLabelFormat);
    text.Format(format, database.GetString(), user.GetString());
    *pLabel = NumberedRootLabel(text);
}

BOOL ATreeIngresRoot::ConnectWithStoredParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bCreateNode)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    auto pConnection = std::make_unique<AIngresConnection>();
    CString target = m_strConnectString, user = m_strUser, password = m_strPassword;
    if (pConnection->connect(&target, &user, &password) == 0)
    {
        ReleaseOwnedConnection(m_nOwnsConnection);
        SetConnection(pConnection.release());
        util.SetCursor(IDC_ARROW);
        return TRUE;
    }
    util.SetCursor(IDC_ARROW);
    AWorkBarDlg* pWorkBar = WorkBar();
    if (!(pWorkBar && pWorkBar->IsLoadingProject()))
    {
        if (pConnection->IsLibraryLoaded() && pConnection->AreEntryPointsResolved())
            pConnection->display_error();
    }
    else if (bCreateNode && pTree)
    {
        // The project keeps the node: it stands in the tree without a connection.
        CString label;
        BuildLabel(&label);
        InsertUnconnectedRoot(pTree, label, kUnconnectedIconId, kUnconnectedImage, pParent);
    }
    return FALSE;
}

int ATreeIngresRoot::Connect()
{
    return TakeReconnected(ConnectWithStoredParameters(nullptr, nullptr, FALSE), m_nOwnsConnection,
                           kReconnectedImage);
}

void ATreeIngresRoot::Disconnect()
{
    ReleaseOwnedConnection(m_nOwnsConnection);
    ATreeElement::Disconnect();
}

ATreeElement* ATreeIngresRoot::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    return InsertRootClone(new ATreeIngresRoot(&m_strUser, &m_strPassword, &m_strConnectString), pNewParent,
                           pConnection);
}

void ATreeIngresRoot::DeleteElement()
{
    delete this;
}
