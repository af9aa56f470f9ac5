// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLUser, one user of a database or member of a role (element type 710, images
// 975/160, labelled with its name; stored parameters 0 the database, 1 the user). A leaf without an expand
// button. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLUser : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLUser)
public:
    // database, user as stored parameters 0 to 1 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLUser(const CString* pDatabase = nullptr, const CString* pUser = nullptr);

    // Does nothing: the node has no children (its item is not even selected).
    void OnExpanding() override;
};
