// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticRoot, the top node of one SAND Analytic Server connection in
// the work bar's tree (element type 1000, class name "ATreeAnalyticRoot"). It owns its
// AAnalyticConnection: it takes it from the login (AAnalyticLoginDlg) or builds and logs it in
// from its stored parameters (0 user, 1 password - kept secret -, 2 database, 3 host, 4 port)
// when a saved profile or a project names them, or when the user asks to reconnect. A clone
// shares the connection of the node it copies and never disconnects it. The folders below come
// with the Analytic tree; until then the root carries its placeholder child. User-interface
// thread only.
#pragma once

#include "ATreeElement.h"

class AAnalyticConnection;

class ATreeAnalyticRoot : public ATreeElement
{
    DECLARE_DYNCREATE(ATreeAnalyticRoot)
public:
    enum : int
    {
        kElementType = 1000,
        kMultiSelectCommands = 1540,
        kIconId = 5360,
        kImage = 226,
        kUnconnectedIconId = 5366,
        kUnconnectedImage = 231,
    };

    // Keeps the five values as stored parameters only when user, password and database are all
    // given; then the class initialisation with no array.
    explicit ATreeAnalyticRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                               const CString* pDatabase = nullptr, const CString* pHost = nullptr,
                               const CString* pPort = nullptr);
    // Disconnects and deletes a connection the node still owns.
    ~ATreeAnalyticRoot() override;

    // The work bar's factory of Analytic roots (values: user, password, database, host, port).
    static ATreeElement* MakeRoot(int nKind, const CString* const* ppValues);

    // Stored parameters first; with all five, the node logs in on its insert without a dialog.
    void InitializeClass(CStringArray* pParameters) override;
    // Clone: the given connection. Stored parameters: logs in with them. Otherwise the login
    // dialog; the node then owns its connection. FALSE when the login was cancelled or failed (a
    // failed login while a project loads still leaves the node in the tree, without connection).
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // "Try to reconnect": logs in with the five values; the node owns the new connection. TRUE
    // when connected.
    int Connect() override;
    // Unless a clone: logs out and deletes the connection the node owns.
    void Disconnect() override;
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;
    BOOL OnDropObject() override { return TRUE; }
    void DeleteElement() override;

    // Creates and logs in an AAnalyticConnection with the five values; the node's connection on
    // success. On failure while a project loads (and with bInsertOnFailure) the node goes into
    // the tree without connection and the output bar says so.
    BOOL OpenConnection(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsertOnFailure);
    // "Sand Analytic Server : USER@database" ("(default)" for an empty database); not numbered.
    CString BuildLabel();

    BOOL HasStoredParameters() const { return m_bHasStoredParameters; }
    BOOL OwnsConnection() const { return m_nOwnsConnection != 0; }
    const CString& GetUser() const { return m_strUser; }
    const CString& GetDatabase() const { return m_strDatabase; }
    const CString& GetHost() const { return m_strHost; }
    const CString& GetPort() const { return m_strPort; }

private:
    void StoreParameters();
    void ReleaseConnection();

    BOOL m_bHasStoredParameters = FALSE;
    CString m_strDatabase;
    CString m_strUser;
    CString m_strPassword; // never traced or shown
    CString m_strHost;     // the connection name of the login
    CString m_strPort;     // may be empty
    int m_nOwnsConnection = 0;
};
