// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLProcedureRoot, the folder of a database's stored procedures (element type
// 707, label string 1053, images 974/157; stored parameters 0 the database). For now an empty folder of
// the node kit: it shows no count and lists nothing. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLProcedureRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLProcedureRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLProcedureRoot(const CString* pDatabase = nullptr);
};
