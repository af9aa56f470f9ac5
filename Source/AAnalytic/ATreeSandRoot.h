// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeSandRoot, what the two SAND connection roots (ATreeAnalyticRoot and
// ATreeArchiverRoot) have in common. The root owns its SAND connection: it takes it from the
// login or builds and logs it in from its stored parameters (0 user, 1 password - kept secret -,
// 2 database, 3 host, 4 port) when a saved profile or a project names them, or when the user asks
// to reconnect. A clone shares the connection of the node it copies and never disconnects it.
// Each root class hands its Kind (class name, element type, images, texts, its connection, login
// and root classes) to the constructor. User-interface thread only.
#pragma once

#include "ATreeElement.h"

class AAnalyticConnection;
class AAnalyticLoginDlg;

class ATreeSandRoot : public ATreeElement
{
    DECLARE_DYNAMIC(ATreeSandRoot)
public:
    // What tells one SAND root class from the other.
    struct Kind
    {
        const char* pszClassName; // the class name the project file writes
        int nElementType;
        int nMultiSelectCommands;
        int nIconId;
        int nImage;
        int nUnconnectedIconId;
        int nUnconnectedImage;
        UINT nLabelFormat;   // "... : %s@%s"
        UINT nCannotConnect; // the output bar's line when a project's root cannot log in
        AAnalyticConnection* (*pfnNewConnection)();
        AAnalyticLoginDlg* (*pfnNewLoginDlg)();
        ATreeSandRoot* (*pfnNewRoot)(const CString* pUser, const CString* pPassword, const CString* pDatabase,
                                     const CString* pHost, const CString* pPort);
    };

    // Keeps the five values as stored parameters only when user, password and database are all
    // given; then the class initialisation with no array.
    ATreeSandRoot(const Kind& kind, const CString* pUser, const CString* pPassword, const CString* pDatabase,
                  const CString* pHost, const CString* pPort);
    // Disconnects and deletes a connection the node still owns.
    ~ATreeSandRoot() override;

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

    // Creates and logs in a connection of the kind with the five values; the node's connection on
    // success. On failure while a project loads (and with bInsertOnFailure) the node goes into
    // the tree without connection and the output bar says so.
    BOOL OpenConnection(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsertOnFailure);
    // The kind's label format with the upper-case user and the database ("(default)" for an
    // empty one); not numbered.
    CString BuildLabel();

    BOOL HasStoredParameters() const { return m_bHasStoredParameters; }
    BOOL OwnsConnection() const { return m_nOwnsConnection != 0; }
    const CString& GetUser() const { return m_strUser; }
    const CString& GetDatabase() const { return m_strDatabase; }
    const CString& GetHost() const { return m_strHost; }
    const CString& GetPort() const { return m_strPort; }

private:
    void StoreParameters();
    void Trace(const char* pszWhere, const char* pszWhat) const;

    const Kind& m_kind;
    BOOL m_bHasStoredParameters = FALSE;
    CString m_strDatabase;
    CString m_strUser;
    CString m_strPassword; // never traced or shown
    CString m_strHost;     // the connection name of the login
    CString m_strPort;     // may be empty
    int m_nOwnsConnection = 0;
};
