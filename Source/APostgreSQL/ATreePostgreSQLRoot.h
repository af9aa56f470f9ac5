// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLRoot, the top node of one PostgreSQL connection in the work
// bar's tree (element type 600, class name "ATreePostgreSQLRoot", images 876/132, unconnected 878/138,
// reconnected 134), a connection root of the node kit. It owns its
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
    // The owner id (pg_database.datdba) of the connection's database, as text; empty when the
    // query failed (its message was shown), blanks when no row came back.
    static CString ReadOwnerId(APostgreSQLConnection* pConnection);
    // The lookup of ReadOwnerId for a database name: the name lower-cased, as a string literal.
    static CString BuildOwnerIdQuery(const CString& database);
    const CString& GetOwnerId() const { return m_strOwnerId; }

    // Keeps host, port, user, password and database as stored parameters 0-4 when the first four
    // are given (no database: empty); then the class initialisation with no array.
    explicit ATreePostgreSQLRoot(const CString* pHost = nullptr, const CString* pPort = nullptr,
                                 const CString* pUser = nullptr, const CString* pPassword = nullptr,
                                 const CString* pDatabase = nullptr);

protected:
    // Reads the owner id of the connected database (a clone's through the shared connection).
    BOOL PrepareRoot(AWorkTree* pTree, ATreeElement* pParent) override;

private:
    CString m_strOwnerId;
};
