// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleRoot, the top node of one Oracle connection in the work bar's tree
// (element type 120, class name "ATreeOracleRoot", images 167/23, unconnected 149/24), a
// connection root of the node kit on the Oracle node base. It owns its AOracleConnection: it
// takes it from the login (CLoginDlg) or builds and connects it from its stored parameters (0
// connect string, 1 user, 2 password - kept secret -, 3 connect mode, 4 client library path) when
// a saved profile is opened, a project restores it or the user asks to reconnect. Only a library
// chosen in this program's login is loaded again; a root built from a saved profile or a project
// file loads the OracleLibraryPath setting (or the default library). Expanded (also by a double
// click while ExpandOnDoubleClick is "1") it shows the eleven server-level folders; no statement
// runs for them. Its menu adds Extract objects, the compile commands, Disconnect and, without a
// connection, Remove connection from project and Try to reconnect. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleRoot)
public:
    // The library a reconnect loads: the one chosen in the login, else the setting or default.
    CString GetReconnectLibraryPath() const;

    // Keeps the texts as stored parameters 0-4 when user, password and connect string are given;
    // then the class initialisation with no array.
    explicit ATreeOracleRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                             const CString* pConnectString = nullptr, const CString* pConnectMode = nullptr,
                             const CString* pLibraryPath = nullptr);

    // Does nothing: a connection root is dropped by disconnecting it. TRUE.
    BOOL OnDropObject() override;
    // The whole database: AOracleUtil::ExtractDatabase on the connection (one generator per object
    // of every schema, then the users, profiles, tablespaces and rollback segments the login may
    // read). 1, or 0 when a statement failed or an Escape broke one off; 0 without a connection.
    BOOL OnExtractObject() override;
};
