// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresRoot, the top node of one Ingres connection in the work bar's tree
// (element type 900, class name "ATreeIngresRoot", images 5249/183, unconnected 5334/206,
// reconnected 205), a connection root of the node kit. It owns its AIngresConnection: it takes it
// from the login (AIngresLoginDlg) or builds and connects it from its stored parameters (0 user,
// 1 password - kept secret -, 2 connect string) when a saved profile or a project names them or
// the user asks to reconnect. Its schema is the connect string. It expands into the Tables,
// Indexes, Views, Procedures and Synonyms folders; its menu offers Disconnect and, without a
// connection, Remove connection from project and Try to reconnect. A clone shares the connection
// of the node it copies and never disconnects it. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresRoot : public ATreeIngresElement
{
    // Keeps user, password and connect string as stored parameters 0-2 only when all three are
    // given; then the class initialisation with no array.
    TARVIK_TREE_NODE_BODY(ATreeIngresRoot)

    // The family's initialisation, then the connect string as the schema.
    void InitializeClass(CStringArray* pParameters) override;

protected:
    // The connect string as the schema (also after the login).
    BOOL PrepareRoot(AWorkTree* pTree, ATreeElement* pParent) override;
};
