// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisUser, the node of one user of the server (element type 411; stored
// parameters 0 the schema text, 1 the user; images 833/110). It has no children of its own. Its
// menu and focus offer Add, Alter and Drop; Add object opens the user form (document template 35)
// in create mode, Alter object and a double click that does not expand in alter mode. Drop sends
// "DROP USER  <user>" (the name through AVelocisUtil::QuoteName) and writes its line to the output
// bar; a clone sends nothing and only leaves the project. Several selected users can be dropped.
// User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisUser : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisUser)
public:
    // Keeps the values as the stored parameters, in this order, only when both are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeVelocisUser(const CString* pSchema = nullptr, const CString* pUser = nullptr);

    // A clone: TRUE, nothing sent. Otherwise the drop on the node's connection, its errors shown:
    // done, string 5102 with the user goes to the output bar (TRUE); refused, the server's text
    // (without a trailing line end) goes there (FALSE). Both mark the project changed.
    BOOL OnDropObject() override;

    // The drop's statement for a user: "DROP USER " and the name, put together as "%s %s".
    static CString DropStatement(const CString& user);
};
