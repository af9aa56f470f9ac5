// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Root — login or reconnect on insert, label, reconnect, disconnect, clone.
#include "ADB2/ATreeDB2Root.h"

#include "ADB2Connection.h"

#include "ADB2/ADB2LoginDlg.h"
#include "AClassRegistrar.h"
#include "AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceStore.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeDB2Root, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Root);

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
} // namespace

ATreeDB2Root::ATreeDB2Root(const CString* pHost, const CString* pDatabase, const CString* pUser,
                           const CString* pPassword)
{
    if (pHost && pDatabase && pUser && pPassword)
    {
        SetStoredStringParameter(*pHost, 0);
        SetStoredStringParameter(*pDatabase, 1);
        SetStoredStringParameter(*pUser, 2);
        SetStoredStringParameter(*pPassword, 3);
    }
    SetStoredParameterSecret(3);
    SetClassName("ATreeDB2Root");
    ATreeDB2Root::InitializeClass(nullptr);
    SetRootElement(TRUE);
}

ATreeDB2Root::~ATreeDB2Root()
{
    ReleaseConnection();
}

ATreeElement* ATreeDB2Root::MakeRoot(int, const CString* const* ppValues)
{
    return new ATreeDB2Root(ppValues[0], ppValues[1], ppValues[2], ppValues[3]);
}

void ATreeDB2Root::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    m_bComplete = FALSE;
    m_bOwnsConnection = FALSE;
    ClearError();
    const CString host = GetStoredStringParameter(0);
    const CString database = GetStoredStringParameter(1);
    const CString user = GetStoredStringParameter(2);
    const CString password = GetStoredStringParameter(3);
    if (!GetAndClearError())
    {
        m_bComplete = TRUE;
        m_strHost = host;
        m_strDatabase = database;
        m_strUser = user;
        m_strPassword = password;
    }
    SetElementType(kElementType);
    SetMultiSelectCommands(kMultiSelectCommands);
}

void ATreeDB2Root::StoreParameters()
{
    SetStoredStringParameter(m_strHost, 0);
    SetStoredStringParameter(m_strDatabase, 1);
    SetStoredStringParameter(m_strUser, 2);
    SetStoredStringParameter(m_strPassword, 3);
    SetStoredParameterSecret(3);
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
                m_bOwnsConnection = FALSE;
                return FALSE;
            }
            util.SetCursor(IDC_WAIT);
            m_bOwnsConnection = TRUE;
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
    if (!Create(pTree, label, kIconId, kImage, pParent))
    {
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    InsertDummyElement(nullptr);
    util.SetCursor(IDC_ARROW);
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
    AWorkBarDlg* pWorkBar = WorkBar();
    const int nSame = pWorkBar ? pWorkBar->CountSameLabels(text) : 0;
    if (nSame < 1)
        return text;
    CString numbered;
    numbered.Format("%s - %i", text.GetString(), nSame + 1);
    return numbered;
}

BOOL ATreeDB2Root::ConnectFromStoredParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsert)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    auto pConnection = std::make_unique<ADB2Connection>();
    if (pConnection->connect(&m_strHost, &m_strDatabase, &m_strUser, &m_strPassword) == 0)
    {
        ReleaseConnection();
        m_bOwnsConnection = TRUE;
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
        if (bInsert && pTree)
        {
            // The project keeps the node: it stands in the tree without a connection.
            SetName(label);
            Create(pTree, label, kUnconnectedIconId, kUnconnectedImage, pParent);
        }
        if (CMainFrame* pFrame = MainFrame())
            pFrame->ShowOutputText(pConnection->GetError());
    }
    else
        pConnection->display_error();
    return FALSE;
}

int ATreeDB2Root::Connect()
{
    if (!ConnectFromStoredParameters(nullptr, nullptr, FALSE))
        return FALSE;
    if (GetTreeCtrl() && GetTreeItem())
        GetTreeCtrl()->SetItemImage(GetTreeItem(), kImage, kImage);
    return TRUE;
}

void ATreeDB2Root::ReleaseConnection()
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

void ATreeDB2Root::Disconnect()
{
    ReleaseConnection();
    ATreeElement::Disconnect();
}

ATreeElement* ATreeDB2Root::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    auto* pClone = new ATreeDB2Root(&m_strHost, &m_strDatabase, &m_strUser, &m_strPassword);
    pClone->SetClone(TRUE);
    pClone->SetConnection(pConnection);
    if (GetTreeCtrl() && GetTreeItem())
        pClone->SetName(GetTreeCtrl()->GetItemText(GetTreeItem()));
    pClone->InsertIntoTree(GetTreeCtrl(), pNewParent);
    return pClone;
}

void ATreeDB2Root::DeleteElement()
{
    delete this;
}
