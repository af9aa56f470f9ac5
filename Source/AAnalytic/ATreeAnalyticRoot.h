// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticRoot, the top node of one SAND Analytic Server connection in
// the work bar's tree (element type 1000, class name "ATreeAnalyticRoot", images 5360/226,
// unconnected 5366/231), a connection root of the node kit in the Analytic family. It owns its
// AAnalyticConnection: it takes it from the login (AAnalyticLoginDlg) or logs in with its stored
// parameters (0 user, 1 password - kept secret -, 2 database, 3 host, 4 port) when a saved
// profile or a project names them or the user asks to reconnect. Its label is not numbered. The
// SAND label and log-in are here once, for the Archiver's root as well. It expands, without a
// statement, into Schemas and then Authorizations; its menu offers Disconnect and Extract and,
// without a connection, "Remove connection from project" and "Try to reconnect"; Extract queues
// the generators of the whole server. Trace lines name its steps. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class AAnalyticConnection;

class ATreeAnalyticRoot : public ATreeAnalyticElement
{
    // Keeps the five values as stored parameters only when user, password and database are all
    // given; then the class initialisation with no array.
    TARVIK_TREE_NODE_BODY(ATreeAnalyticRoot)
    ~ATreeAnalyticRoot() override;

    // The log-in of a SAND root with its stored values on a new TConnection, which shows the
    // library's message itself. Null on failure, with text nCannotConnect for the output bar.
    template <class TConnection, UINT nCannotConnect>
    static AConnection* SandConnect(ATreeElement& root, BOOL, CString& strOutput)
    {
        return ConnectSand(new TConnection(), root, nCannotConnect, strOutput);
    }
    // The whole server: one authorization generator per authorization (the login user as owner),
    // then one domain, table or view generator per row of the server's objects, in the server's
    // order. FALSE when a statement failed; the generators queued before stay queued.
    BOOL OnExtractObject() override;

private:
    static AConnection* ConnectSand(AAnalyticConnection* pConnection, ATreeElement& root, UINT nCannotConnect,
                                    CString& strOutput);
};
