// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRoot, the top node of one SQL Server connection in the work bar's
// tree (element type 700, class name "ATreeMSSQLRoot", images 955/145, unconnected 959/148,
// reconnected 162), a connection root of the node kit. It owns its AMSSQLConnection: it takes it
// from the login (AMSSQLLoginDlg) or builds and connects it from its stored parameters (0 user,
// 1 password - kept secret -, 2 server, 3 authentication) when a saved profile or a project names
// them or the user asks to reconnect. It hands its nodes the connection texts user, password,
// server, server and authentication (1 to 5), after a login and a reconnect alike. It expands into
// the one folder "Databases" (ATreeMSSQLDatabaseRoot). A clone shares the connection of the node it
// copies and never disconnects it. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLRoot)
public:
    // Keeps user, password, server and authentication ("" when not given) as stored parameters
    // 0-3 only when the first three are given; then the class initialisation with no array.
    explicit ATreeMSSQLRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                            const CString* pServer = nullptr, const CString* pAuthentication = nullptr);
};
