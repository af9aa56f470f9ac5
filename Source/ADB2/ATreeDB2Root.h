// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Root, the top node of one DB2 connection in the work bar's tree (element
// type 800, class name "ATreeDB2Root", images 5248/182, unconnected 5252/184), a connection root
// of the node kit. It owns its ADB2Connection (Db2Gate): it takes it from the login
// (ADB2LoginDlg) or builds and connects it from its stored parameters (0 host, 1 database, 2 user,
// 3 password - kept secret -) when a saved profile or a project names them or the user asks to
// reconnect; a reconnect saves the profile again. The user is kept in upper case. A clone shares
// the connection of the node it copies and never disconnects it. It expands, without a statement,
// into Bufferpools, Schemas, Systemcatalogs, Tablespaces, Usergroups and Users; its menu offers
// Disconnect and, without a connection, Try to reconnect. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Root : public ATreeDB2Element
{
    // Keeps host, database, user and password as stored parameters 0-3 only when all four are
    // given; then the class initialisation with no array.
    TARVIK_TREE_NODE_BODY(ATreeDB2Root)

protected:
    // The user in upper case (also after the login).
    BOOL PrepareRoot(AWorkTree* pTree, ATreeElement* pParent) override;
};
