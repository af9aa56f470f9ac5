// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlUser, the leaf of one user name (element type 310, images 421/94; stored
// parameters 0 the schema, empty, 1 the user name, empty for the anonymous accounts): every account
// of that name on any host is this one node. The user form (template 36) opens from Add, Alter and
// a double click that does not expand; its drop removes every account of the name
// (AMySqlUtil::DropUser), its extract is its user generator. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlUser : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlUser)
public:
    // Stored parameters schema, user (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMySqlUser(const CString* pSchema = nullptr, const CString* pUser = nullptr);

    // AMySqlUtil::DropUser with the user name: TRUE when every account of it was dropped.
    BOOL OnDropObject() override;
};
