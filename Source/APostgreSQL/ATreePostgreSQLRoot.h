// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLRoot, the top node of one PostgreSQL connection in the work
// bar's tree (element type 600, class name "ATreePostgreSQLRoot", images 876/132, unconnected 878/138,
// reconnected 134), a connection root of the node kit. It owns its
// APostgreSQLConnection: it takes it from the login (APostgreSQLLoginDlg) or builds and connects
// it from its stored parameters (0 host, 1 port, 2 user, 3 password - kept secret -,
// 4 database) when a project restores it, a saved profile is opened or the user asks to
// reconnect. Once it holds its connection (on insertion, after Try to reconnect, and a clone
// restored from a project when it first expands) it reads the owner id of the connected database.
// Its row names its thirteen folders: aggregates, functions, languages, operators, sequences,
// tables, indexes, triggers, types and views, each made with the connection's server text as
// schema and the owner id (its values 0 and 1), then databases, groups and users. Its menu adds
// Disconnect database and, without a connection, Remove connection from project and Try to
// reconnect. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLRoot : public ATreePostgreSQLElement
{
    // Keeps host, port, user, password and database as stored parameters 0-4 when the first four
    // are given (no database: empty); then the class initialisation with no array.
    TARVIK_TREE_NODE_BODY(ATreePostgreSQLRoot)

    // The owner id (pg_database.datdba) of the connection's current database, as decimal text,
    // read through the kit's reader; empty when it cannot be read (its failure in the error box).
    CString ReadOwnerId();
    const CString& GetOwnerId() const { return m_strOwnerId; }

    // The kit's reconnect; on success the owner id is read again.
    int Connect() override;
    // The folders' values: 0 the connection's server text (their schema), 1 the owner id.
    CString RowValue(int nValue) override;
    // The row's expand hook: a clone restored from a project, which got its connection after its
    // insertion, reads its owner id first; then the row's folders.
    static void ReadOwnerThenExpand(ATreeElement& node);

protected:
    // Reads the owner id of the connected database (a clone's through the shared connection).
    BOOL PrepareRoot(AWorkTree* pTree, ATreeElement* pParent) override;

private:
    CString m_strOwnerId;
};
