// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLDatabaseRoot, the folder "Databases" below a root (element type 701, label
// string 1052, images 979/162; no stored parameters): one ATreeMSSQLDatabase per database of sysdatabases,
// listed and counted in master. Add object opens the database form (template 59) in create mode. A row of
// the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLDatabaseRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLDatabaseRoot)
public:
    // No stored parameters.
    explicit ATreeMSSQLDatabaseRoot();

protected:
    // The folder works in master whatever database the connection was in.
    CString WorkingDatabase() override { return CString("master"); }
};
