// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Root — login or reconnect on insert, label, reconnect, disconnect, clone.
#include "ADB2/ATreeDB2Root.h"

#include "ADB2Connection.h"

#include "ADB2/ADB2LoginDlg.h"
#include "AClassRegistrar.h"
#include "AWorkTree.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceStore.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeDB2Root, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Root);

ATreeDB2Root::ATreeDB2Root(const CString* pHost, const CString* pDatabase, const CString* pUser,
                           const CString* pPassword)
{
    if (pHost && pDatabase && pUser && pPassword)
        StoreStringParameters({pHost, pDatabase, pUser, pPassword}, 3);
    SetStoredParameterSecret(3);
    SetClassName("ATreeDB2Root");
    ATreeDB2Root::InitializeClass(nullptr);
    SetRootElement(TRUE);
}

ATreeDB2Root::~ATreeDB2Root()
{
    ReleaseOwnedConnection(m_nOwnsConnection);
}

ATreeElement* ATreeDB2Root::MakeRoot(int, const CString* const* ppValues)
{
    return new ATreeDB2Root(ppValues[0], ppValues[1], ppValues[2], ppValues[3]);
}

void ATreeDB2Root::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    m_bComplete = FALSE;
    m_nOwnsConnection = 0;
    CString values[4];
    if (ReadStoredStringParameters(values, 4))
    {
        m_bComplete = TRUE;
        m_strHost = values[0];
        m_strDatabase = values[1];
        m_strUser = values[2];
        m_strPassword = values[3];
    }
    SetElementType(kElementType);
    SetMultiSelectCommands(kMultiSelectCommands);
}

void ATreeDB2Root::StoreParameters()
{
    StoreStringParameters({&m_strHost, &m_strDatabase, &m_strUser, &m_strPassword}, 3);
}

BOOL ATreeDB2Root::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    AUtil util;
    if (!IsClone())
    {
        if (m_bComplete)
        {
            if (!ConnectFromStoredParameters(pTree, pParent, TRUE))
                return FALSE;
        }
        else
        {
            ADB2LoginDlg dialog(nullptr);
            if (dialog.DoModal() != IDOK || dialog.GetConnection() == nullptr)
            {
                m_nOwnsConnection = 0;
                return FALSE;
            }
            util.SetCursor(IDC_WAIT);
            m_nOwnsConnection = 1;
            SetConnection(dialog.TakeConnection());
            m_strHost = dialog.GetServer();
            m_strDatabase = dialog.GetDatabase();
            m_strUser = dialog.GetUser();
            m_strPassword = dialog.GetPassword();
            m_strUser.MakeUpper();
            m_bComplete = TRUE;
        }
        SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strDatabase, &m_strHost);
    }
    StoreParameters();
    const CString label = GetRootLabel();
    SetName(label);
    if (!CreateRootItem(pTree, label, kIconId, kImage, pParent))
        return FALSE;
    util.UpdateMainTitle();
    return TRUE;
}

CString ATreeDB2Root::GetRootLabel()
{
    CString userPart = m_strUser;
    if (userPart.IsEmpty())
        userPart.LoadString(kDefaultUser);
    CString databasePart;
    if (!m_strDatabase.IsEmpty())
    {
        CString at;
        at.LoadString(kAt);
        databasePart.Format("%s %s", at.GetString(), m_strDatabase.GetString());
    }
    CString format, text;
    format.LoadString(kLabelFormat);
    text.Format(format, userPart.GetString(), databasePart.GetString());
    return NumberedRootLabel(text);
}

BOOL ATreeDB2Root::ConnectFromStoredParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsert)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    auto pConnection = std::make_unique<ADB2Connection>();
    if (pConnection->connect(&m_strHost, &m_strDatabase, &m_strUser, &m_strPassword) == 0)
    {
        ReleaseOwnedConnection(m_nOwnsConnection);
        m_nOwnsConnection = 1;
        CTarvikApp* pApp = TarvikGetApp();
        if (APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr)
            pStore->AddDB2Connection(m_strHost, m_strDatabase, m_strUser, m_strPassword);
        SetConnection(pConnection.release());
        m_strUser.MakeUpper();
        SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strDatabase, &m_strHost);
        util.SetCursor(IDC_ARROW);
        return TRUE;
    }
    util.SetCursor(IDC_ARROW);
    AWorkBarDlg* pWorkBar = WorkBar();
    if (pWorkBar && pWorkBar->IsLoadingProject())
    {
        const CString label = GetRootLabel();
        // The project keeps the node: it stands in the tree without a connection.
        if (bInsert && pTree)
            InsertUnconnectedRoot(pTree, label, kUnconnectedIconId, kUnconnectedImage, pParent);
        ShowOutputText(pConnection->GetError());
    }
    else
        pConnection->display_error();
    return FALSE;
}

int ATreeDB2Root::Connect()
{
    return TakeReconnected(ConnectFromStoredParameters(nullptr, nullptr, FALSE), m_nOwnsConnection, kImage);
}

void ATreeDB2Root::Disconnect()
{
    ReleaseOwnedConnection(m_nOwnsConnection);
    ATreeElement::Disconnect();
}

ATreeElement* ATreeDB2Root::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    return InsertRootClone(new ATreeDB2Root(&m_strHost, &m_strDatabase, &m_strUser, &m_strPassword),
                           pNewParent, pConnection);
}

void ATreeDB2Root::DeleteElement()
{
    delete this;
}
