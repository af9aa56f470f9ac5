// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseRoot, the top node of one InterBase connection in the work
// bar's tree (element type 500, class name "ATreeInterbaseRoot"). It owns its
// AInterbaseConnection: it takes it from the login (AInterLoginDlg) or builds and connects it
// from its stored parameters (0 user, 1 password - kept secret -, 2 database, 3 server) when a
// project restores it or the user asks to reconnect. A clone shares the connection of the node it
// copies and never disconnects it. The folders of an expanded root come with the InterBase tree;
// until then the root carries its placeholder child. User-interface thread only.
#pragma once

#include "ATreeElement.h"

class AInterbaseConnection;

class ATreeInterbaseRoot : public ATreeElement
{
    DECLARE_DYNCREATE(ATreeInterbaseRoot)
public:
    enum : int
    {
        kElementType = 500,
        kMultiSelectCommands = 516,
        kIconId = 418,
        kImage = 91,
        kUnconnectedIconId = 957,
        kUnconnectedImage = 146,
    };

    // Keeps user, password, database and server as stored parameters 0-3 only when user,
    // password and database are all given; then the class initialisation with no array.
    explicit ATreeInterbaseRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                                const CString* pDatabase = nullptr, const CString* pServer = nullptr);
    // Deletes a connection the node still owns.
    ~ATreeInterbaseRoot() override;

    // The work bar's factory of InterBase roots (values: user, password, database, server).
    static ATreeElement* MakeRoot(int nKind, const CString* const* ppValues);

    // Stored parameters first; with all four, the node reconnects on its insert.
    void InitializeClass(CStringArray* pParameters) override;
    // Clone: the given connection. Stored parameters: reconnects. Otherwise runs the login; the
    // node then owns the dialog's connection. FALSE when the login was cancelled or the reconnect
    // failed (a failed reconnect while a project loads still leaves the node in the tree).
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // Reconnects from the stored parameters; the node owns the new connection. TRUE when connected.
    int Connect() override;
    // Unless a clone: disconnects and deletes the connection the node owns.
    void Disconnect() override;
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;
    BOOL OnDropObject() override { return TRUE; }
    void DeleteElement() override;

    // "Interbase Database : <DATABASE> - <USER>": the database's part after its last backslash,
    // "(default)" when empty, both upper case; " - n+1" when n items already carry that label.
    CString GetRootLabel();
    // The database string of a reconnect: the path alone for a local database (server empty or
    // "(default)"), else "server:path".
    static CString BuildDatabaseString(const CString& server, const CString& database);
    BOOL ConnectFromStoredParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsert);

    BOOL HasStoredParameters() const { return m_bHasStoredParameters; }
    BOOL OwnsConnection() const { return m_nOwnsConnection != 0; }
    const CString& GetServer() const { return m_strServer; }
    const CString& GetDatabase() const { return m_strDatabase; }
    const CString& GetUser() const { return m_strUser; }

private:
    void StoreParameters();

    BOOL m_bHasStoredParameters = FALSE;
    CString m_strServer;   // parameter 3, empty for a local database
    CString m_strDatabase; // parameter 2, as the user gave it
    CString m_strUser;     // parameter 0
    CString m_strPassword; // parameter 1, never traced or shown
    int m_nOwnsConnection = 0;
};
