// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleRoot — login or reconnect on insert, label, reconnect, disconnect.
#include "AOracle/ATreeOracleRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/CLoginDlg.h"
#include "AWorkTree.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AOracleConnection.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeOracleRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleRoot);

namespace
{
constexpr UINT IDS_DEFAULT = 463; // "(default)"
constexpr UINT IDS_LABEL = 498;   // "Oracle Database : %s - %s"
constexpr int kPasswordParameter = 2;
constexpr int kParameters = 5;

} // namespace

ATreeOracleRoot::ATreeOracleRoot(const CString* pUser, const CString* pPassword,
                                 const CString* pConnectString, const CString* pConnectMode,
                                 const CString* pLibraryPath)
{
    SetClassName("ATreeOracleRoot");
    if (pUser && pPassword && pConnectString)
        StoreStringParameters({pConnectString, pUser, pPassword, pConnectMode, pLibraryPath},
                              kPasswordParameter);
    SetStoredParameterSecret(kPasswordParameter);
    ATreeOracleRoot::InitializeClass(nullptr);
    SetRootElement(TRUE);
}

ATreeOracleRoot::~ATreeOracleRoot()
{
    ReleaseOwnedConnection(m_nConnected);
}

ATreeElement* ATreeOracleRoot::MakeRoot(int, const CString* const* ppValues)
{
    return new ATreeOracleRoot(ppValues[0], ppValues[1], ppValues[2], ppValues[3], ppValues[4]);
}

void ATreeOracleRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    m_nConnected = 0;
    m_bReconnect = FALSE;
    CString values[kParameters];
    if (ReadStoredStringParameters(values, kParameters))
    {
        m_bReconnect = TRUE;
        m_strConnectString = values[0];
        m_strUser = values[1];
        m_strPassword = values[2];
        m_strConnectMode = values[3];
        m_strLibraryPath = values[4];
    }
    SetElementType(kElementType);
    SetMultiSelectCommands(kMultiSelectCommands);
}

void ATreeOracleRoot::StoreParameters()
{
    StoreStringParameters(
        {&m_strConnectString, &m_strUser, &m_strPassword, &m_strConnectMode, &m_strLibraryPath},
        kPasswordParameter);
}

BOOL ATreeOracleRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    AUtil util;
    if (!IsClone())
    {
        if (m_bReconnect)
        {
            if (!ConnectFromParameters(pTree, pParent, TRUE))
                return FALSE;
        }
        else
        {
            CLoginDlg dialog(nullptr);
            if (dialog.DoModal() != IDOK || dialog.GetConnection() == nullptr)
                return FALSE;
            util.SetCursor(IDC_WAIT);
            SetConnection(dialog.TakeConnection());
            m_nConnected = 1;
            m_strUser = dialog.GetUser();
            m_strPassword = dialog.GetPassword();
            m_strConnectString = dialog.GetConnectString();
            m_strConnectMode = dialog.GetConnectAs();
            m_strLibraryPath = dialog.GetLibraryPath();
            m_bLibraryFromLogin = TRUE;
            m_bReconnect = TRUE;
            StoreParameters();
        }
    }
    const CString label = IsClone() && !GetName().IsEmpty() ? GetName() : BuildLabel();
    SetName(label);
    SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strConnectString, nullptr, nullptr);
    if (!CreateRootItem(pTree, label, kIconId, kImage, pParent))
        return FALSE;
    m_nConnected = IsClone() ? 0 : 1;
    return TRUE;
}

CString ATreeOracleRoot::BuildLabel()
{
    CString user = m_strUser;
    user.MakeUpper();
    const CString connectString =
        m_strConnectString.IsEmpty() ? AfxLoadText(IDS_DEFAULT) : m_strConnectString;
    CString label;
    label.Format(AfxLoadText(IDS_LABEL), connectString.GetString(), user.GetString());
    return NumberedRootLabel(label);
}

CString ATreeOracleRoot::GetReconnectLibraryPath() const
{
    return m_bLibraryFromLogin ? m_strLibraryPath : CLoginDlg::DefaultLibraryPath();
}

BOOL ATreeOracleRoot::ConnectFromParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsertOnFailure)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    CString library = GetReconnectLibraryPath();
    auto pConnection = std::make_unique<AOracleConnection>(AOracleConnection::OciModeSetting(), &library);
    if (pConnection->connect(&m_strUser, &m_strPassword, &m_strConnectString, &m_strConnectMode) != 0)
    {
        util.SetCursor(IDC_ARROW);
        AWorkBarDlg* pWorkBar = WorkBar();
        if (pWorkBar && pWorkBar->IsLoadingProject())
        {
            if (bInsertOnFailure && pTree)
            {
                InsertUnconnectedRoot(pTree, BuildLabel(), kUnconnectedIconId, kUnconnectedImage, pParent);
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
    ReleaseOwnedConnection(m_nConnected);
    SetConnection(pConnection.release(), &m_strUser, &m_strPassword, &m_strConnectString, nullptr, nullptr);
    m_nConnected = 1;
    util.SetCursor(IDC_ARROW);
    return TRUE;
}

int ATreeOracleRoot::Connect()
{
    return TakeReconnected(ConnectFromParameters(nullptr, nullptr, FALSE), m_nConnected, kImage);
}

void ATreeOracleRoot::Disconnect()
{
    ReleaseOwnedConnection(m_nConnected);
    ATreeElement::Disconnect();
}

void ATreeOracleRoot::DeleteElement()
{
    delete this;
}
