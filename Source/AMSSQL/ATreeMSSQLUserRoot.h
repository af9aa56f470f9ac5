// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLUserRoot, the folder "Users" of a database (element type 709, label string
// 1057, images 975/160; stored parameter 0 the database): one ATreeMSSQLUser per user with access to the
// database, by name. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLUserRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLUserRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLUserRoot(const CString* pDatabase = nullptr);
};
