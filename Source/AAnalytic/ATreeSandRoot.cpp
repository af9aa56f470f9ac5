// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeSandRoot — login or stored values on insert, label, reconnect,
// disconnect, clone, for both SAND connection roots.
#include "AAnalytic/ATreeSandRoot.h"

#include "AAnalytic/AAnalyticLoginDlg.h"
#include "AWorkTree.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AAnalyticConnection.h"
#include "Registry/TraceLog.h"

#include <cstring>
#include <memory>

// Carries a SAND connection root through its life: stored values or a login dialog supply five
// texts, a connection is opened from them, and the node enters the tree under a label built from
// user and database. InsertIntoTree and Connect both log in through OpenConnection, while the
// dialog path takes over a connection that is already open. The flag m_nOwnsConnection decides who
// releases the connection, and a clone leaves it at 0. What differs between the root classes comes
// from the Kind, which is held by reference and must outlive the node.
IMPLEMENT_DYNAMIC(ATreeSandRoot, ATreeElement)

ATreeSandRoot::ATreeSandRoot(const Kind& kind, const CString* pUser, const CString* pPassword,
                             const CString* pDatabase, const CString* pHost, const CString* pPort)
    : m_kind(kind)
{
    SetClassName(kind.pszClassName);
    // Host and port may be null here; only the first three decide whether anything is stored.
    if (pUser && pPassword && pDatabase)
        StoreStringParameters({pUser, pPassword, pDatabase, pHost, pPort}, 1);
    SetStoredParameterSecret(1);
    // Must follow the storing above, because it reads the stored values back into the members.
    ATreeSandRoot::InitializeClass(nullptr);
    SetRootElement(TRUE);
}

ATreeSandRoot::~ATreeSandRoot()
{
    ReleaseOwnedConnection(m_nOwnsConnection);
    Trace("~", "End Destructor");
}

void ATreeSandRoot::Trace(const char* pszWhere, const char* pszWhat) const
{
    CTarvikApp* pApp = TarvikGetApp();
    if (!pApp || !pApp->IsTraceActive())
        return;
    // "<class>::<class> -> ..." for the constructor and "<class>::~<class> -> ..." for the
    // destructor; "<class>::Create -> ..." for the insert.
    CString text;
    if (strcmp(pszWhere, "Create") == 0)
        text.Format("%s::Create -> %s", m_kind.pszClassName, pszWhat);
    else
        text.Format("%s::%s%s -> %s", m_kind.pszClassName, pszWhere, m_kind.pszClassName, pszWhat);
    TraceLog(text);
}

void ATreeSandRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    Trace("", "Start Constructor");
    // Resets the flag without releasing anything on this line, so initialisation belongs before a
    // login, not after it.
    m_nOwnsConnection = 0;
    m_bHasStoredParameters = FALSE;
    CString values[5];
    // The members are filled only when the read succeeds; otherwise they keep their values and the
    // insert asks with the dialog. The indexes must match the order in StoreParameters.
    if (ReadStoredStringParameters(values, 5))
    {
        m_bHasStoredParameters = TRUE;
        m_strUser = values[0];
        m_strPassword = values[1];
        m_strDatabase = values[2];
        m_strHost = values[3];
        m_strPort = values[4];
    }
    Trace("", "End Constructor");
    SetElementType(m_kind.nElementType);
    SetMultiSelectCommands(m_kind.nMultiSelectCommands);
}

void ATreeSandRoot::StoreParameters()
{
    StoreStringParameters({&m_strUser, &m_strPassword, &m_strDatabase, &m_strHost, &m_strPort}, 1);
}

BOOL ATreeSandRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    Trace("Create", "Start Create");
    AUtil util;
    // A clone skips the login, so its ownership flag stays 0 and its destructor leaves the shared
    // connection to the original.
    if (!IsClone())
    {
        util.SetCursor(IDC_WAIT);
        if (m_bHasStoredParameters)
        {
            // The insert reports FALSE even when OpenConnection has put an unconnected root into
            // the tree.
            if (!OpenConnection(pTree, pParent, TRUE))
                return FALSE;
        }
        else
        {
            std::unique_ptr<AAnalyticLoginDlg> pDialog(m_kind.pfnNewLoginDlg());
            // OK alone is not enough: without a connection the insert is given up as if cancelled.
            if (pDialog->DoModal() != IDOK || pDialog->GetConnection() == nullptr)
            {
                util.SetCursor(IDC_ARROW);
                return FALSE;
            }
            SetConnection(pDialog->TakeConnection());
            m_strDatabase = pDialog->GetDatabase();
            m_strUser = pDialog->GetUser();
            m_strPassword = pDialog->GetPassword();
            m_strHost = pDialog->GetHost();
            m_strPort = pDialog->GetPort();
            // Stores the texts just taken from the dialog, so that they can be read back as this
            // node's parameters later.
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
    if (!CreateRootItem(pTree, label, m_kind.nIconId, m_kind.nImage, pParent))
        return FALSE;
    Trace("Create", "End Create");
    return TRUE;
}

BOOL ATreeSandRoot::OpenConnection(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsertOnFailure)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    std::unique_ptr<AAnalyticConnection> pConnection(m_kind.pfnNewConnection());
    // Four values go in as copies, so anything connect writes into them does not reach the node.
    // The database is passed as the member itself, so a change made there stays and shows in the
    // label.
    CString user = m_strUser, password = m_strPassword, host = m_strHost, port = m_strPort;
    // Zero means success. The old connection is released only after the new login worked, so a
    // failed reconnect leaves it in place, and the unique_ptr deletes the failed new one.
    if (pConnection->connect(&user, &password, &m_strDatabase, &host, &port) == 0)
    {
        ReleaseOwnedConnection(m_nOwnsConnection);
        SetConnection(pConnection.release());
        return TRUE;
    }
    // The login has shown the library's message.
    util.SetCursor(IDC_ARROW);
    AWorkBarDlg* pWorkBar = WorkBar();
    // All four conditions must hold for an unconnected root to be inserted. Connect passes null
    // for the tree and FALSE for the flag, so a failed reconnect never adds a second item.
    if (pWorkBar && pWorkBar->IsLoadingProject() && bInsertOnFailure && pTree)
    {
        InsertUnconnectedRoot(pTree, BuildLabel(), m_kind.nUnconnectedIconId, m_kind.nUnconnectedImage,
                              pParent);
        CString text;
        text.LoadString(m_kind.nCannotConnect);
        ShowOutputText(text);
    }
    return FALSE;
}

CString ATreeSandRoot::BuildLabel()
{
    // Works on a copy, so the stored user keeps its case for the next login. User anna with an
    // empty database gives ANNA and (default) as the two label values.
    CString user = m_strUser;
    user.MakeUpper();
    const CString database = m_strDatabase.IsEmpty() ? CString("(default)") : m_strDatabase;
    CString format, label;
    format.LoadString(m_kind.nLabelFormat);
    label.Format(format, user.GetString(), database.GetString());
    return label;
}

int ATreeSandRoot::Connect()
{
    // The node is already in the tree, so only the login runs again, and its result goes on
    // together with the image for a connected root.
    return TakeReconnected(OpenConnection(nullptr, nullptr, FALSE), m_nOwnsConnection, m_kind.nImage);
}

void ATreeSandRoot::Disconnect()
{
    ReleaseOwnedConnection(m_nOwnsConnection);
    ATreeElement::Disconnect();
}

ATreeElement* ATreeSandRoot::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    // All five pointers are non-null, so the new root stores the values as its own parameters.
    return InsertRootClone(
        m_kind.pfnNewRoot(&m_strUser, &m_strPassword, &m_strDatabase, &m_strHost, &m_strPort), pNewParent,
        pConnection);
}

void ATreeSandRoot::DeleteElement()
{
    // The node must have been created with new, and the caller must not touch it afterwards.
    delete this;
}
