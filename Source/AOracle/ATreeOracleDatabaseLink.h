// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDatabaseLink, the node of one database link (class name
// "ATreeOracleDatabaseLink", element type 176, icon 161, image 17, multi-select 1025; stored
// parameters 0 the owner, PUBLIC for a public link, 1 the link name as the dictionary gives it,
// which are its schema and object name), a leaf object node of the node kit labelled by its
// folder with the link name. The database link form (AOracleDatabaseLinkDlg) opens on a double
// click, Add object and Alter object; Extract objects adds one AOracleDatabaseLinkDDL. A link is
// named without its owner in DROP DATABASE LINK, which acts on the connected user's links: so a
// link is dropped only where the statement reaches the link listed, one of the connected user
// ("DROP DATABASE LINK <name>") or a public one ("DROP PUBLIC DATABASE LINK <name>"); for the
// link of another user Drop is grayed in the menu, left disabled on focus, and refused with a line
// in the output bar. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleDatabaseLink : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleDatabaseLink)

    // A link of another user: the output line (string 61338) and FALSE, after the base's drop (the
    // project marked modified, the folder recounted); any other as the pattern drops it.
    BOOL OnDropObject() override;

    // The owner is exactly "PUBLIC".
    BOOL IsPublic() const;
    // A public link or one of the connected user (the session's user as the server spells it):
    // the links the connection's DROP reaches. No statement: the session's user is known.
    BOOL IsDroppable();
    // The link name as Oracle's DROP takes it: unchanged when each of its dot-separated parts is
    // an ordinary name (REMOTE.WORLD), otherwise the whole name in double quotes with a double
    // quote inside it doubled.
    static CString LinkNameText(AConnection* pConnection, const CString& name);

protected:
    // "DROP DATABASE LINK <name>" or "DROP PUBLIC DATABASE LINK <name>"; empty for another
    // user's link.
    CString DropStatement() override;
};
