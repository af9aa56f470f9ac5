// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLRoot, the top node of one PostgreSQL connection in the work
// bar's tree (element type 600, class name "ATreePostgreSQLRoot"). It owns its
// APostgreSQLConnection: it takes it from the login (APostgreSQLLoginDlg) or builds and connects
// it from its stored parameters (0 host, 1 port, 2 user, 3 password - kept secret -,
// 4 database) when a project restores it, a saved profile is opened or the user asks to
// reconnect. On insertion it reads the owner id of the connected database. Its folders come with
// the PostgreSQL tree; until then the root carries its placeholder child. User-interface thread
// only.
#pragma once

#include "ATreeElement.h"

class APostgreSQLConnection;

class ATreePostgreSQLRoot : public ATreeElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLRoot)
public:
    enum : int
    {
        kElementType = 600,
        kMultiSelectCommands = 516,
        kIconId = 876,
        kImage = 132,
        kUnconnectedIconId = 878,
        kUnconnectedImage = 138,
        kReconnectedImage = 134,
    };

    // Keeps host, port, user, password and database as stored parameters 0-4 when the first four
    // are given (no database: empty); then the class initialisation with no array.
    explicit ATreePostgreSQLRoot(const CString* pHost = nullptr, const CString* pPort = nullptr,
                                 const CString* pUser = nullptr, const CString* pPassword = nullptr,
                                 const CString* pDatabase = nullptr);
    // Deletes a connection the node still owns.
    ~ATreePostgreSQLRoot() override;

    // The work bar's factory of PostgreSQL roots (values: host, port, user, password, database).
    static ATreeElement* MakeRoot(int nKind, const CString* const* ppValues);

    void InitializeClass(CStringArray* pParameters) override;
    // Stored parameters: reconnects. Otherwise runs the login; the node then owns the dialog's
    // connection. FALSE when the login was cancelled or the reconnect failed (a failed reconnect
    // while a project loads still leaves the node in the tree, without connection).
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // Reconnects from the stored parameters; image 134 on success. TRUE when connected.
    int Connect() override;
    // Unless a clone: disconnects and deletes the connection the node owns.
    void Disconnect() override;
    BOOL OnDropObject() override { return TRUE; }
    void DeleteElement() override;

    // "PostgreSQL Server : host(database) - USER"; " - n+1" when n items already carry that label.
    CString BuildLabel();
    // The owner id (pg_database.datdba) of the connection's database, as text; empty when the
    // query failed (its message was shown), blanks when no row came back.
    static CString ReadOwnerId(APostgreSQLConnection* pConnection);
    // The lookup of ReadOwnerId for a database name: the name lower-cased, as a string literal.
    static CString BuildOwnerIdQuery(const CString& database);
    BOOL ConnectWithParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsertOnFailure);

    BOOL HasParameters() const { return m_bHasParameters; }
    BOOL OwnsConnection() const { return m_nConnected != 0; }
    const CString& GetOwnerId() const { return m_strOwnerId; }

private:
    void StoreParameters();

    CString m_strHost;
    CString m_strPort;
    CString m_strUser;
    CString m_strPassword; // parameter 3, never traced or shown
    CString m_strDatabase;
    CString m_strOwnerId;
    BOOL m_bHasParameters = FALSE;
    int m_nConnected = 0; // the node owns a working connection
};
