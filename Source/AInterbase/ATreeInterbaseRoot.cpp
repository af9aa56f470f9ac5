// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseRoot — login or reconnect on insert, label, disconnect, clone.
#include "AInterbase/ATreeInterbaseRoot.h"
#include "core/FileNames.h"

#include "AClassRegistrar.h"
#include "AInterbase/AInterLoginDlg.h"
#include "AWorkTree.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AInterbaseConnection.h"
#include "Registry/TraceLog.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(ATreeInterbaseRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseRoot);

namespace
{
void Trace(LPCTSTR text)
{
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp && pApp->IsTraceActive())
        TraceLog(text);
}
} // namespace

ATreeInterbaseRoot::ATreeInterbaseRoot(const CString* pUser, const CString* pPassword,
                                       const CString* pDatabase, const CString* pServer)
{
    if (pUser && pPassword && pDatabase)
        StoreStringParameters({pUser, pPassword, pDatabase, pServer}, 1);
    SetStoredParameterSecret(1);
    SetClassName("ATreeInterbaseRoot");
    ATreeInterbaseRoot::InitializeClass(nullptr);
    SetRootElement(TRUE);
}

ATreeInterbaseRoot::~ATreeInterbaseRoot()
{
    ReleaseOwnedConnection(m_nOwnsConnection);
}

ATreeElement* ATreeInterbaseRoot::MakeRoot(int, const CString* const* ppValues)
{
    return new ATreeInterbaseRoot(ppValues[0], ppValues[1], ppValues[2], ppValues[3]);
}

void ATreeInterbaseRoot::InitializeClass(CStringArray* pParameters)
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
        m_strDatabase = values[2];
        m_strServer = values[3];
    }
    SetElementType(kElementType);
    SetMultiSelectCommands(kMultiSelectCommands);
}

void ATreeInterbaseRoot::StoreParameters()
{
    StoreStringParameters({&m_strUser, &m_strPassword, &m_strDatabase, &m_strServer}, 1);
}

BOOL ATreeInterbaseRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    AUtil util;
    if (!IsClone())
    {
        if (m_bHasStoredParameters)
        {
            if (!ConnectFromStoredParameters(pTree, pParent, TRUE))
                return FALSE;
        }
        else
        {
            AInterLoginDlg dialog(nullptr);
            if (dialog.DoModal() != IDOK || dialog.GetConnection() == nullptr)
                return FALSE;
            Trace("ATreeInterbaseRoot::Create -> Now create root element");
            util.SetCursor(IDC_WAIT);
            SetConnection(dialog.TakeConnection());
            m_strServer = dialog.GetServer();
            m_strDatabase = dialog.GetDatabase();
            m_strUser = dialog.GetUser();
            m_strPassword = dialog.GetPassword();
            StoreParameters();
            m_bHasStoredParameters = TRUE;
            Trace("ATreeInterbaseRoot::Create -> Parameter saved");
        }
        // From here the node owns the connection, also when the insert fails below.
        m_nOwnsConnection = 1;
    }
    // A clone keeps the item text of the node it copies.
    const CString label = IsClone() && !GetName().IsEmpty() ? GetName() : GetRootLabel();
    SetName(label);
    SetConnection(GetConnection(), &m_strUser, &m_strPassword, &m_strDatabase);
    if (!Create(pTree, label, kIconId, kImage, pParent))
    {
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    Trace("ATreeInterbaseRoot::Create -> Insert Dummy element");
    InsertDummyElement(nullptr);
    util.SetCursor(IDC_ARROW);
    return TRUE;
}

CString ATreeInterbaseRoot::GetRootLabel()
{
    CString user = m_strUser;
    user.MakeUpper();
    CString database = m_strDatabase.IsEmpty() ? CString("(default)") : m_strDatabase;
    // Only the file name.
    database = AfxFileNameOf(database);
    database.MakeUpper();
    CString format, label;
    format.LoadString(519);
    label.Format(format, database.GetString(), user.GetString());
    return NumberedRootLabel(label);
}

CString ATreeInterbaseRoot::BuildDatabaseString(const CString& server, const CString& database)
{
    if (server.IsEmpty() || server == "(default)")
        return database;
    CString text;
    text.Format("%s:%s", server.GetString(), database.GetString());
    return text;
}

BOOL ATreeInterbaseRoot::ConnectFromStoredParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsert)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    auto pConnection = std::make_unique<AInterbaseConnection>();
    CString user = m_strUser, password = m_strPassword;
    CString database = BuildDatabaseString(m_strServer, m_strDatabase);
    if (pConnection->connect(&user, &password, &database, 0) == 1)
    {
        ReleaseOwnedConnection(m_nOwnsConnection);
        SetConnection(pConnection.release());
        util.SetCursor(IDC_ARROW);
        return TRUE;
    }
    util.SetCursor(IDC_ARROW);
    AWorkBarDlg* pWorkBar = WorkBar();
    const BOOL bLoading = pWorkBar && pWorkBar->IsLoadingProject();
    if (!bLoading)
    {
        // The connect only stored the server's message: shown now.
        pConnection->SetShowErrors(1);
        pConnection->ShowText(pConnection->GetErrorText());
    }
    else if (bInsert && pTree)
    {
        // The project keeps the node: shown without connection, the message in the output bar.
        InsertUnconnectedRoot(pTree, GetRootLabel(), kUnconnectedIconId, kUnconnectedImage, pParent);
        ShowOutputText(pConnection->GetErrorText());
    }
    return FALSE;
}

int ATreeInterbaseRoot::Connect()
{
    return TakeReconnected(ConnectFromStoredParameters(nullptr, nullptr, FALSE), m_nOwnsConnection, kImage);
}

void ATreeInterbaseRoot::Disconnect()
{
    ReleaseOwnedConnection(m_nOwnsConnection);
    ATreeElement::Disconnect();
}

ATreeElement* ATreeInterbaseRoot::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    return InsertRootClone(new ATreeInterbaseRoot(&m_strUser, &m_strPassword, &m_strDatabase, &m_strServer),
                           pNewParent, pConnection);
}

void ATreeInterbaseRoot::DeleteElement()
{
    delete this;
}
