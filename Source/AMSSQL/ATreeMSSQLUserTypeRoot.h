// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLUserTypeRoot, the folder "User Types" of a database (element type 735, label
// string 1538, images 5273/199; stored parameter 0 the database): one ATreeMSSQLUserType per type users
// defined (systypes xusertype above 256), in the server's order. A row of the node kit. User-interface thread
// only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLUserTypeRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLUserTypeRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLUserTypeRoot(const CString* pDatabase = nullptr);
};
