// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticRoot — login or stored values on insert, label, reconnect,
// disconnect, clone.
#include "AAnalytic/ATreeAnalyticRoot.h"

#include "AAnalytic/AAnalyticLoginDlg.h"
#include "AClassRegistrar.h"
#include "AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AAnalyticConnection.h"
#include "Registry/TraceLog.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeAnalyticRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticRoot);

namespace
{
constexpr UINT kLabelFormat = 1900;
constexpr UINT kCannotConnect = 1901;

void Trace(LPCTSTR text)
{
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp && pApp->IsTraceActive())
        TraceLog(text);
}
} // namespace

ATreeAnalyticRoot::ATreeAnalyticRoot(const CString* pUser, const CString* pPassword, const CString* pDatabase,
                                     const CString* pHost, const CString* pPort)
{
    SetClassName("ATreeAnalyticRoot");
    if (pUser && pPassword && pDatabase)
    {
        SetStoredStringParameter(*pUser, 0);
        SetStoredStringParameter(*pPassword, 1);
        SetStoredStringParameter(*pDatabase, 2);
        SetStoredStringParameter(pHost ? *pHost : CString(), 3);
        SetStoredStringParameter(pPort ? *pPort : CString(), 4);
    }
    SetStoredParameterSecret(1);
    ATreeAnalyticRoot::InitializeClass(nullptr);
    SetRootElement(TRUE);
}

ATreeAnalyticRoot::~ATreeAnalyticRoot()
{
    ReleaseConnection();
    Trace("ATreeAnalyticRoot::~ATreeAnalyticRoot -> End Destructor");
}

ATreeElement* ATreeAnalyticRoot::MakeRoot(int, const CString* const* ppValues)
{
    return new ATreeAnalyticRoot(ppValues[0], ppValues[1], ppValues[2], ppValues[3], ppValues[4]);
}

void ATreeAnalyticRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    Trace("ATreeAnalyticRoot::ATreeAnalyticRoot -> Start Constructor");
    m_nOwnsConnection = 0;
    m_bHasStoredParameters = FALSE;
    ClearError();
    const CString user = GetStoredStringParameter(0);
    const CString password = GetStoredStringParameter(1);
    const CString database = GetStoredStringParameter(2);
    const CString host = GetStoredStringParameter(3);
    const CString port = GetStoredStringParameter(4);
    if (!GetAndClearError())
    {
        m_bHasStoredParameters = TRUE;
        m_strUser = user;
        m_strPassword = password;
        m_strDatabase = database;
        m_strHost = host;
        m_strPort = port;
    }
    Trace("ATreeAnalyticRoot::ATreeAnalyticRoot -> End Constructor");
    SetElementType(kElementType);
    SetMultiSelectCommands(kMultiSelectCommands);
}

void ATreeAnalyticRoot::StoreParameters()
{
    SetStoredStringParameter(m_strUser, 0);
    SetStoredStringParameter(m_strPassword, 1);
    SetStoredStringParameter(m_strDatabase, 2);
    SetStoredStringParameter(m_strHost, 3);
    SetStoredStringParameter(m_strPort, 4);
    SetStoredParameterSecret(1);
}

BOOL ATreeAnalyticRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    Trace("ATreeAnalyticRoot::Create -> Start Create");
    AUtil util;
    if (!IsClone())
    {
        util.SetCursor(IDC_WAIT);
        if (m_bHasStoredParameters)
        {
            if (!OpenConnection(pTree, pParent, TRUE))
                return FALSE;
        }
        else
        {
            AAnalyticLoginDlg dialog(nullptr);
            if (dialog.DoModal() != IDOK || dialog.GetConnection() == nullptr)
            {
                util.SetCursor(IDC_ARROW);
                return FALSE;
            }
            SetConnection(dialog.TakeConnection());
            m_strDatabase = dialog.GetDatabase();
            m_strUser = dialog.GetUser();
            m_strPassword = dialog.GetPassword();
            m_strHost = dialog.GetHost();
            m_strPort = dialog.GetPort();
            StoreParameters();
            m_bHasStoredParameters = TRUE;
        }
        // From here the node owns the connection, also when the insert fails below.
        m_nOwnsConnection = 1;
    }
    // A clone keeps the item text of the node it copies.
    const CString label = IsClone() && !GetName().IsEmpty() ? GetName() : BuildLabel();
    SetName(label);
    SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strDatabase, &m_strHost, &m_strPort);
    if (!Create(pTree, label, kIconId, kImage, pParent))
    {
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    InsertDummyElement(nullptr);
    util.SetCursor(IDC_ARROW);
    Trace("ATreeAnalyticRoot::Create -> End Create");
    return TRUE;
}

BOOL ATreeAnalyticRoot::OpenConnection(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsertOnFailure)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    auto pConnection = std::make_unique<AAnalyticConnection>();
    CString user = m_strUser, password = m_strPassword, host = m_strHost, port = m_strPort;
    if (pConnection->connect(&user, &password, &m_strDatabase, &host, &port) == 0)
    {
        ReleaseConnection();
        SetConnection(pConnection.release());
        return TRUE;
    }
    // The login has shown the library's message.
    util.SetCursor(IDC_ARROW);
    AWorkBarDlg* pWorkBar = WorkBar();
    if (pWorkBar && pWorkBar->IsLoadingProject() && bInsertOnFailure && pTree)
    {
        const CString label = BuildLabel();
        SetName(label);
        Create(pTree, label, kUnconnectedIconId, kUnconnectedImage, pParent);
        CString text;
        text.LoadString(kCannotConnect);
        CTarvikApp* pApp = TarvikGetApp();
        if (CMainFrame* pFrame = pApp ? pApp->GetMainFrame() : nullptr)
            pFrame->ShowOutputText(text);
    }
    return FALSE;
}

CString ATreeAnalyticRoot::BuildLabel()
{
    CString user = m_strUser;
    user.MakeUpper();
    const CString database = m_strDatabase.IsEmpty() ? CString("(default)") : m_strDatabase;
    CString format, label;
    format.LoadString(kLabelFormat);
    label.Format(format, user.GetString(), database.GetString());
    return label;
}

int ATreeAnalyticRoot::Connect()
{
    if (!OpenConnection(nullptr, nullptr, FALSE))
        return FALSE;
    m_nOwnsConnection = 1;
    if (GetTreeCtrl() && GetTreeItem())
        GetTreeCtrl()->SetItemImage(GetTreeItem(), kImage, kImage);
    return TRUE;
}

void ATreeAnalyticRoot::ReleaseConnection()
{
    if (IsClone() || !m_nOwnsConnection)
        return;
    AConnection* pConnection = GetConnection();
    if (pConnection)
    {
        pConnection->disconnect();
        delete pConnection;
    }
    m_nOwnsConnection = 0;
    SetConnection(nullptr);
}

void ATreeAnalyticRoot::Disconnect()
{
    ReleaseConnection();
    ATreeElement::Disconnect();
}

ATreeElement* ATreeAnalyticRoot::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    auto* pClone = new ATreeAnalyticRoot(&m_strUser, &m_strPassword, &m_strDatabase, &m_strHost, &m_strPort);
    pClone->SetClone(TRUE);
    pClone->SetConnection(pConnection);
    if (GetTreeCtrl() && GetTreeItem())
        pClone->SetName(GetTreeCtrl()->GetItemText(GetTreeItem()));
    pClone->InsertIntoTree(GetTreeCtrl(), pNewParent);
    return pClone;
}

void ATreeAnalyticRoot::DeleteElement()
{
    delete this;
}
