// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRoleUserRoot, the folder "Users" of a role (element type 736, label string
// 1057, images 975/160; stored parameters 0 the database, 1 the role): one ATreeMSSQLUser per member that
// sp_helprolemember gives for the role (its name an escaped literal); counted by the rows the procedure
// returns. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLRoleUserRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLRoleUserRoot)
public:
    // database, role as stored parameters 0 to 1 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLRoleUserRoot(const CString* pDatabase = nullptr, const CString* pRole = nullptr);
};
