// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRoleRoot, the folder "Roles" of a database (element type 711, label string
// 1054, images 976/158; stored parameter 0 the database): one ATreeMSSQLRole per role of the database, by
// name. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLRoleRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLRoleRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLRoleRoot(const CString* pDatabase = nullptr);
};
