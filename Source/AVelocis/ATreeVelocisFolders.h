// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: the root's five folders and the nodes each lists, in the root's order, each
// class a row of the node kit (ATreeVelocisFolders.cpp) registered under its class name. The
// folders store 0 the schema text (Users stores nothing), count their rows when they are inserted
// and list them when they expand; what they list keeps 0 the schema text, 1 its name. Element
// types, labels and images stand in the rows. User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

#include <vector>

// Databases (847): the rows of sysdb, one database node per row with the row's dbid (stored
// parameter 1); a database opens, without a statement, into its "Tables" and "Views" folders
// (ATreeVelocisDatabaseFolders.h), which it hands its database id.
TARVIK_TREE_NODE(ATreeVelocisDatabaseRoot, ATreeVelocisElement);
TARVIK_TREE_NODE(ATreeVelocisDatabase, ATreeVelocisElement);
// Procedures (739): the rows of sysproc.
TARVIK_TREE_NODE(ATreeVelocisProcedureRoot, ATreeVelocisElement);
TARVIK_TREE_NODE(ATreeVelocisProcedure, ATreeVelocisElement);
// Functions (850): the rows of sysfunc, each labelled "<name> (<module>)".
TARVIK_TREE_NODE(ATreeVelocisFunctionRoot, ATreeVelocisElement);
TARVIK_TREE_NODE(ATreeVelocisFunction, ATreeVelocisElement);
// Filters (851): the rows of sysfilter.
TARVIK_TREE_NODE(ATreeVelocisFilterRoot, ATreeVelocisElement);
TARVIK_TREE_NODE(ATreeVelocisFilter, ATreeVelocisElement);

// Users (763; no stored parameters, a folder node also when the project reader makes it): the
// users of the server's "EXECUTE SHOWUSERS", one user node per row labelled "<user> (<second
// column>)", the server's own "guest" left out, and counts the same users
// (AVelocisUtil::GetUserCount). Add object opens the user form in create mode (document
// template 35).
class ATreeVelocisUserRoot : public ATreeVelocisElement
{
    TARVIK_TREE_NODE_BODY(ATreeVelocisUserRoot)
    // The row's count hook: -1 (not counted) when the preference CheckChild is not "1", while a
    // project is read or while a tree filter is in force for the node; else the users it lists
    // (0 when the command fails).
    static int CountUsers(ATreeElement& node);

protected:
    // The kit's user node of each row but "guest"'s.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
// One user of the server. Its menu and focus offer Add, Alter and Drop; Add object opens the user
// form (document template 35) in create mode, Alter object and a double click that does not expand
// in alter mode. Drop sends "DROP USER  <user>" (the name through AVelocisUtil::QuoteName) and
// writes its line to the output bar; a clone sends nothing and only leaves the project. Several
// selected users can be dropped.
class ATreeVelocisUser : public ATreeVelocisElement
{
    TARVIK_TREE_NODE_BODY(ATreeVelocisUser)
    // A clone: TRUE, nothing sent. Otherwise the drop on the node's connection, its errors shown:
    // done, string 5102 with the user goes to the output bar (TRUE); refused, the server's text
    // (without a trailing line end) goes there (FALSE). Both mark the project changed.
    BOOL OnDropObject() override;
    // The drop's statement for a user: "DROP USER " and the name, put together as "%s %s".
    static CString DropStatement(const CString& user);
};
