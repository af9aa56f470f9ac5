// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleGrantMadeRoot, the folder of the grants on one object (element type
// 149, multi-select 1024; stored parameters 0 the owner, 1 the object name), a folder of the node
// kit under tables, views, sequences, stored code, types and object tables. Looking at its own
// objects the user sees the grants made: label 603 "Grants Made", images 230/49; otherwise the
// grants received: label 604 "Grants Received", images 164/20. The user is the connected one as
// the server spells it (AOracleConnection::GetSchema), so a login typed in lower case still owns
// its objects; SYS and INTERNAL count as one. It counts and lists sys.all_tab_privs for the
// object, one ATreeOracleGrantMade per grant, labelled "[<grantor> made Grant ] <privilege> to
// <grantee> - Grantable: <grantable>" (made) or without " to <grantee>" (received), the grantor's
// words only for a grantor other than the owner. Focus: Debugger and Profiler; nothing after the
// Oracle menu. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class AConnection;

class ATreeOracleGrantMadeRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleGrantMadeRoot)

    // Made or received, by the user of the connection that pParent hands down; then the kit's
    // insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // One grant node per row, its mode decided again by the folder's own connection.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

    // Whether the user (as the server spells it) sees the grants the owner made: the two are
    // equal, or both are SYS or INTERNAL. Compared exactly.
    static BOOL IsMadeMode(const CString& user, const CString& owner);
    // The connected user: the Oracle connection's user as the server spells it; without one,
    // the login text info1 as it was typed.
    static CString ConnectedUser(AConnection* pConnection, const CString& info1);
};
