// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLViewRoot, the folder "Views" of a database (element type 705, label string
// 1058, images 973/156; stored parameter 0 the database): one ATreeMSSQLView per view of
// INFORMATION_SCHEMA.VIEWS. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLViewRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLViewRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLViewRoot(const CString* pDatabase = nullptr);
};
